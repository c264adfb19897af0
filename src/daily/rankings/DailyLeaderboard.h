// The cumulative ranking of a day: the players who won all four puzzles, by the sum of their times.
#pragma once

#include "daily/rankings/RankingFrame.h"

class CategoryDailyPuzzleMiniInfo;
class DailyTabHandler;

class DailyLeaderboard : public RankingFrame {
public:
    DailyLeaderboard();

    void load(const DBParse::OverviewSpec& day, DailyTabHandler& handler);

private:
    void GetLeaderboardData(engine::DateTime date);
    void reload() override;
    void reloadSelf() override;

    std::vector<CategoryDailyPuzzleMiniInfo*> dailyPuzzleInfos;
};
