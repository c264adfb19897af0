// A list row or a place on the podium in the daily tab's rankings.
#pragma once

#include "daily/rankings/RankRow.h"

class CategoryLeaderboardLadderItem : public RankRow {
public:
    static constexpr const char* kListRow = "daily/CategoryLeaderboard#Item";

    /// The player's own has a colour of its own instead of `background`.
    void load(const DBParse::RankSpec& row, std::int64_t place, bool isMe, Color background = Color::white());

private:
    Image& imgBG = find<Image>("imgBG");
    const Color ink_ = txtName.color();
};
