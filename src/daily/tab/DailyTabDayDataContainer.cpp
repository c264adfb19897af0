/*
 * Counts the played cards of one day and passes the day's selection on to them, through pointers
 * that it does not own.
 */
#include "daily/tab/DailyTabDayDataContainer.h"

#include <algorithm>

#include "daily/tab/CategoryLeaderboardItem.h"

int DailyTabDayDataContainer::GetProgressCount() const {
    const auto played = [](const CategoryLeaderboardItem* card) { return card->day.played(); };
    return static_cast<int>(std::ranges::count_if(CategoryLeaderboardItemList, played));
}

void DailyTabDayDataContainer::OnCalendarDaySelected() const {
    for (CategoryLeaderboardItem* card : CategoryLeaderboardItemList) card->OnCalendarDaySelected();
}
