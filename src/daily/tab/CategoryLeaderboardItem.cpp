/*
 * Shows one mode on one day as a card that starts the puzzle or, once it is played, opens the
 * ranking. The card keeps its own copy of the day and shares the overview it came from: UpdateData
 * copies the day from there, UpdateStatus derives the state, and SyncData shows both. A finished
 * round comes back through ranked, which writes to the shared overview and then tells the rest of
 * the tab.
 */
#include "daily/tab/CategoryLeaderboardItem.h"

#include "core/Hierarchy.h"
#include "core/look/Colors.h"
#include "core/util/Ext.h"
#include "daily/DailyRound.h"
#include "daily/DailyServices.h"
#include "daily/LeaderboardOverview.h"
#include "daily/rankings/CategoryLeaderboard.h"
#include "daily/tab/DailyTabHandler.h"
#include "daily/tab/TotalPlayerFakeCountAnimator.h"
#include "engine/templates/Templates.h"
#include "lobby/newLobby.h"
#include "lobby/tiles/CategoryItem.h"
#include "puzzle/Logic.h"
#include "services/Analytics.h"

// The day is copied before the overview is moved into its member. That follows from the order of
// declaration in the class, where day stands above _leaderboard. An overview without days, or an
// index outside them, throws.
CategoryLeaderboardItem::CategoryLeaderboardItem(DailyTabHandler& handler, LeaderboardTypes type,
                                                 std::shared_ptr<LeaderboardOverview> overview, int dayIndex)
    : spec(*hierarchy().logic->puzzleSpecByType(type)),
      day(overview->days.value().at(static_cast<std::size_t>(dayIndex))),
      totalPlayerFakeCountAnimator(attach<TotalPlayerFakeCountAnimator>("totalPlayerCount")),
      _dailyTabHandler(handler),
      _leaderboardType(type),
      _leaderboard(std::move(overview)),
      _dayIndex(dayIndex) {
    node().setName(nameOf(type));
    find<Text>("categoryName").setText(spec.trNameCapital());
    find<Image>("puzzleModeIcon").setPicture(spec.theme->flatIcon);
    find<Image>("iconDisc").setColor(spec.theme->colorSecondary);
    // The state is read at the click, so the same handler serves the card before and after its
    // round.
    const auto act = [this] { _currentState == ItemState::Played ? OpenLeaderboardTable() : OpenDailyGame(); };
    Ext::onClickAdd(actionButton, act, true, true);
    // The count waits for the page to be chosen, so that the player sees it run up.
    UpdateStatus();
    showState();
}

void CategoryLeaderboardItem::OnCalendarDaySelected() {
    // A day can be chosen many times. Without dropping the old connection first, connections could
    // pile up and one refresh would run UpdateData repeatedly.
    _dailyTabHandler.onLeaderboardsRefreshed.disconnect(*this);
    _dailyTabHandler.onLeaderboardsRefreshed.connect(*this, [this] { UpdateData(); });
    UpdateData();
}

// By date, since a download after midnight shifts the overview's days.
void CategoryLeaderboardItem::UpdateData() {
    // If the overview no longer holds the date, the card keeps its last copy.
    if (const DBParse::OverviewSpec* held = _leaderboard->day(day.dt())) day = *held;
    UpdateStatus();
    SyncData();
}

bool CategoryLeaderboardItem::IsCompleted(engine::DateTime date) const {
    const DBParse::OverviewSpec* held = _leaderboard->day(date);
    return held && held->played();
}

void CategoryLeaderboardItem::UpdateStatus() {
    _currentState = day.played() ? ItemState::Played : ItemState::Playable;
}

void CategoryLeaderboardItem::SyncData() {
    showState();
    totalPlayerFakeCountAnimator.UpdatePlayerCount(static_cast<int>(day.count), static_cast<int>(day.rank), _dayIndex);
}

void CategoryLeaderboardItem::showState() {
    const bool played = _currentState == ItemState::Played;
    const Colors& colors = *hierarchy().colors;
    gameStatusIcon.setActive(played);
    playerRankObject.setActive(played);
    playerRank.setText(played ? Ext::withOrdinal(static_cast<int>(day.rank)) : "-");
    completionStatusText.setText(Ext::tr(played ? "NOS#Completed" : "DAILY#Not Played Yet"));
    actionButton.label().setText(Ext::tr(played ? "NOS#Leaderboard" : "NOS#Play"));
    actionButton.label().setColor(played ? engine::namedColor("ink") : Color::white());
    actionButton.image().setColor(played ? Color::white() : spec.theme->color);
    backgroundImage.setColor(played ? colors.completedDailyGameColor : Color::white());
    totalPlayerCountImage.setColor(played ? colors.leaderboardTotalPlayerCompletedColor
                                          : colors.leaderboardTotalPlayerPlayableColor);
}

void CategoryLeaderboardItem::InvokeActionButton() {
    Ext::invokeClick(actionButton);
}

void CategoryLeaderboardItem::OpenDailyGame() {
    if (!daily::requireNetwork()) return;
    Analytics::DetailedEventForDailyTab("open_daily_game", day, _leaderboardType);
    PlayDailyPuzzle();
}

void CategoryLeaderboardItem::PlayDailyPuzzle() {
    DailyRound::play(spec, day, guard([this](const DBParse::OverviewSpec& played) { ranked(played); }));
}

void CategoryLeaderboardItem::ranked(const DBParse::OverviewSpec& played) {
    day = played;
    // Must come before UpdateData, which reads the day back from the overview and could otherwise
    // put the older entry over this one.
    _leaderboard->record(played);
    UpdateData();
    // The reply holds the day's rank and count; the other days download again when the tab is next built.
    _dailyTabHandler.CheckIncompleteDailyPuzzlesProgress(day.dt());
    // The strip counts played cards by their day, so the signal goes out last, when this card
    // already holds the result.
    _dailyTabHandler.onLeaderboardsRefreshed.emit();
}

void CategoryLeaderboardItem::OpenLeaderboardTable() {
    if (!daily::requireNetwork()) return;
    Analytics::DetailedEventForDailyTab("open_category_leaderboard", day, _leaderboardType);
    CategoryLeaderboard& ranking = hierarchy().categoryLeaderboard();
    // A mode without a daily table makes value() throw.
    ranking.load(spec, Conf::dailyTableByPuzzleMode(spec.mode).value(), day.dt());
    ranking.asFramePush();
}
