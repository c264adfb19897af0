// The four cards of one day of the daily tab.
#pragma once

#include <vector>

#include "puzzle/rules/PuzzleMode.h"

class CategoryLeaderboardItem;

class DailyTabDayDataContainer {
public:
    /// The cards come in the order of their types.
    void Init(CategoryLeaderboardItem& card) { CategoryLeaderboardItemList.push_back(&card); }

    CategoryLeaderboardItem& GetCategoryLeaderboardItem(LeaderboardTypes type) const {
        return *CategoryLeaderboardItemList.at(static_cast<std::size_t>(type));
    }
    /// How many of them are played.
    int GetProgressCount() const;
    void OnCalendarDaySelected() const;

private:
    std::vector<CategoryLeaderboardItem*> CategoryLeaderboardItemList;
};
