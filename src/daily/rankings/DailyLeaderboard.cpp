#include "daily/rankings/DailyLeaderboard.h"

#include "core/settings/Conf.h"
#include "core/util/Ext.h"
#include "daily/DailyServices.h"
#include "daily/rankings/CategoryDailyPuzzleMiniInfo.h"
#include "daily/rankings/CategoryLeaderboardLadderItem.h"

namespace {

using Item = CategoryLeaderboardLadderItem;

std::string cumulativeTable() {
    return Conf::GetLeaderboardNameByType(LeaderboardTypes::cumulative).value();
}

}  // namespace

DailyLeaderboard::DailyLeaderboard() : RankingFrame("btnBack") {
    for (Node* info : find("dailyPuzzleInfos").children()) {
        dailyPuzzleInfos.push_back(&info->add<CategoryDailyPuzzleMiniInfo>());
    }
}

namespace {

constexpr std::size_t kFewPlayers = 5;

}  // namespace

void DailyLeaderboard::load(const DBParse::OverviewSpec& day, DailyTabHandler& handler) {
    beginLoading();
    const engine::DateTime date = day.dt();
    if (day.played()) {
        GetLeaderboardData(date);
    } else {
        // The backend wants to have heard from a player, on a day that no one looks at, before it lists the table.
        const engine::DateTime placeholderDay(2020, 1, 1);
        daily::postTime(opening, cumulativeTable(), Ext::languageCode(), placeholderDay, 0,
                        [this, date](auto standing) { standing ? GetLeaderboardData(date) : failLoading(); });
    }
    for (CategoryDailyPuzzleMiniInfo* info : dailyPuzzleInfos) info->Load(opening, date, handler, [this] { Close(); });
    txtHeaderDate.setText(daily::dateText(date, "dMMMM"));
}

void DailyLeaderboard::GetLeaderboardData(engine::DateTime date) {
    requestRanks(cumulativeTable(), date);
}

// Unranked, the cumulative ranking leaves the place empty.
void DailyLeaderboard::reloadSelf() {
    userSelf.showOwnTime(rankSelf, "");
}

void DailyLeaderboard::reload() {
    reloadSelf();
    emptyPanel.setActive(rankOverall.empty());
    int place = 0;
    bool listed = false;
    for (const DBParse::RankSpec& row : rankOverall) {
        const bool own = RankRow::isSamePlayer(row, rankSelf);
        listed |= own;
        layLadder.make<Item>(Item::kListRow).load(row, ++place, own);
    }
    // A short ladder says why it is short, and the player's row is not repeated below a list that shows it whole.
    const bool few = !rankOverall.empty() && rankOverall.size() < kFewPlayers;
    if (few) layLadder.instantiate("daily/DailyLeaderboard#FewPlayers");
    userSelf.setActive(!(few && listed));
}
