// A list row or a place on the podium in the daily tab's rankings.
#pragma once

#include "daily/rankings/RankRow.h"

class CategoryLeaderboardLadderItem : public RankRow {
public:
    static constexpr const char* kListRow = "daily/CategoryLeaderboard#Item";

    /// The player's own has a colour of its own instead of `background`.
    void load(const DBParse::RankSpec& row, std::int64_t place, bool isMe, Color background = Color::white());
    /// A place on the podium that no one holds yet shows its medal, faintly, and no face, name or time.
    void vacate();

private:
    Image& imgBG = find<Image>("imgBG");
    Node* const face_ = findOptional("imgAvatar");
    Node* const crown_ = findOptional("imgCrown");
    const Color ink_ = txtName.color();
};
