/*
 * Opens the cumulative ranking of the chosen day and shows a dot while a played day's ranking has
 * not been opened. Init binds the overview and must run before UpdateDate, which reads from it; a
 * refresh of the leaderboards reads the same date again.
 */
#include "daily/tab/CumulativeLeaderboardButton.h"

#include "core/Hierarchy.h"
#include "core/look/Colors.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "daily/DailyServices.h"
#include "daily/LeaderboardOverview.h"
#include "daily/rankings/DailyLeaderboard.h"
#include "daily/tab/DailyTabHandler.h"
#include "services/Analytics.h"

CumulativeLeaderboardButton::CumulativeLeaderboardButton(DailyTabHandler& handler) : _dailyTabHandler(handler) {
    Ext::onClickAdd(node().require<Button>(), [this] { OpenLeaderboardTable(); });
}

void CumulativeLeaderboardButton::Init(std::shared_ptr<LeaderboardOverview> overview) {
    _leaderboardOverview = std::move(overview);
    _dailyTabHandler.onLeaderboardsRefreshed.disconnect(*this);
    _dailyTabHandler.onLeaderboardsRefreshed.connect(*this, [this] { UpdateDate(_dailyDay.dt()); });
    UpdateDate(_dailyTabHandler.newestDay());
}

void CumulativeLeaderboardButton::UpdateDate(engine::DateTime date) {
    const DBParse::OverviewSpec* held = _leaderboardOverview->day(date);
    _dailyDay = held ? *held : DBParse::OverviewSpec();
    // A date missing from the overview leaves a blank day, so the date is set by hand: the
    // preference key and the next refresh depend on it.
    _dailyDay.dt(date);
    SyncData();
}

void CumulativeLeaderboardButton::SyncData() {
    background.setColor(_dailyDay.played() ? hierarchy().colors->completedDailyGameColor : Color::white());
    notification.setActive(_dailyDay.played() && !Prefs::hasKey(notificationKey()));
}

void CumulativeLeaderboardButton::OpenLeaderboardTable() {
    if (!daily::requireNetwork()) return;
    Analytics::DetailedEventForDailyTab("daily_leaderboard_opened", _dailyDay, LeaderboardTypes::cumulative);
    DailyLeaderboard& ranking = hierarchy().dailyLeaderboard();
    ranking.load(_dailyDay, _dailyTabHandler);
    ranking.asFramePush();
    // Stored by date and only for a played day, so a look beforehand does not use up the dot.
    if (_dailyDay.played()) Prefs::setInt(notificationKey(), 1);
    SyncData();
}
