// Posts the sum of a day's four times to the cumulative table. Only a sum that has been posted is stored, so a day
// that fails at any step is tried again by the next check.
#include "core/Main.h"
#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "daily/DailyServices.h"
#include "daily/LeaderboardOverview.h"
#include "daily/rules/DailyRules.h"
#include "daily/tab/DailyTabHandler.h"
#include "services/Analytics.h"

// One day's addition while its four scores are being fetched. The answers share it, and it holds
// the language and key found at the start, so that a change of language meanwhile cannot post to
// one table and store under another's key.
struct DailyTabHandler::Sum {
    engine::DateTime day;
    std::string language;
    std::string key;
    bool afterWin = false;
    int outstanding = _gameModeCount;
    std::int64_t millis = 0;
    bool complete = true;
};

std::string DailyTabHandler::CreatePrefsKey(const std::string& key, engine::DateTime date) {
    return daily::makeDailyPrefsKey(key, Ext::languageCode(), date);
}

void DailyTabHandler::CheckIncompleteDailyPuzzlesProgress(engine::DateTime date) {
    sumUp(date, true);
}

// Goes from the oldest day to the newest: with 30 days the offsets run from -29 to 0.
void DailyTabHandler::CheckIncompleteDailyPuzzlesProgress() {
    for (int offset = 1 - Conf::dailyTabDayCount; offset <= 0; ++offset) sumUp(newestDay_.addDays(offset), false);
}

void DailyTabHandler::sumUp(engine::DateTime date, bool afterWin) {
    if (GetDailyPuzzleProgressCount(date) != _gameModeCount) return;
    const std::string key = CreatePrefsKey(_scorePrefKey, date);
    // The stored sum is looked up first, so a posted day never enters the set. The insertion then
    // claims the key, and a second check made before the answers arrive leaves here instead of
    // posting twice.
    if (Prefs::getInt(key) != 0 || !sumsUnderWay_.insert(key).second) return;
    Analytics::DailyTabEvent(
        afterWin ? "daily_leaderboard_completed_by_playing" : "daily_leaderboard_completed_automatically_by_old_user",
        date.formatLocalised("yMdjms", Ext::languageCode()));

    const auto sum = std::make_shared<Sum>(Sum{date, Ext::languageCode(), key, afterWin});
    // Without `all`, or with a score of zero or less, the time counts as missing and the day
    // cannot be posted.
    const auto arrived = [this, sum](const DBParse::RankSpec& self, const DBParse::Ranks& all, const DBParse::Ranks&) {
        SetDailyPuzzleProgress(*sum, all && self.score > 0 ? std::optional(self.score) : std::nullopt);
    };
    for (int type = 0; type < _gameModeCount; ++type) {
        const std::string table = Conf::GetLeaderboardNameByType(static_cast<LeaderboardTypes>(type)).value();
        main().db->getFriendsRank(*this, arrived, table, sum->language, date);
    }
}

// Waits for all four answers even when an early one is missing, so the key is released and the
// failure reported once a day.
void DailyTabHandler::SetDailyPuzzleProgress(Sum& sum, std::optional<std::int64_t> score) {
    sum.millis += score.value_or(0);
    sum.complete = sum.complete && score.has_value();
    if (--sum.outstanding > 0) return;
    if (sum.complete) return PostComplete(sum);
    sumsUnderWay_.erase(sum.key);
    daily::showUnableToLoad();
    if (sum.afterWin) Analytics::DailyTabEvent("error", "cumulative_leaderboard_cannot_post");
}

void DailyTabHandler::PostComplete(const Sum& sum) {
    static constexpr auto kType = LeaderboardTypes::cumulative;
    const auto answered = [this, sum](std::optional<DBParse::Standing> standing) {
        // Released whatever the answer: after a refusal nothing is stored, and the next check
        // starts afresh.
        sumsUnderWay_.erase(sum.key);
        if (!standing) return;
        Prefs::setInt(sum.key, static_cast<int>(sum.millis));
        DailyPuzzleLeaderboards.at(kType)->downloadDailyTabPuzzle(
            kType, guard([this](bool /*ok*/) { onLeaderboardsRefreshed.emit(); }));
    };
    daily::postTime(*this, Conf::GetLeaderboardNameByType(kType).value(), sum.language, sum.day, sum.millis, answered);
}
