// The ranking that a daily card opens: a podium, the list from the fourth place on, and the player's pinned row.
#pragma once

#include <array>

#include "daily/rankings/RankingFrame.h"

class CategoryLeaderboardLadderItem;
class PuzzleOption;

class CategoryLeaderboard : public RankingFrame {
public:
    CategoryLeaderboard();

    void load(const PuzzleOption& po, const std::string& table, engine::DateTime day);

private:
    void reload() override;
    CategoryLeaderboardLadderItem& addRow(std::size_t index, bool isMe);
    /// A row that has left at the top still counts as visible.
    bool IsContentItemVisible(const Node& item) const;
    void OnScrollValueChanged();
    /// A list shorter than its view leaves room under it: the panel comes down to where the list begins, and the
    /// podium stands on it, its steps the longer for it. Nothing moves for a list that scrolls.
    void fitPanel();

    Image& imgBackground = find<Image>("imgBackground");
    Image& imgMaskPanel = find<Image>("imgMaskPanel");
    Text& modeName = find<Text>("modeName");
    Node& podium = find("podium");
    const std::array<CategoryLeaderboardLadderItem*, 3> firstThreeUserInLadder;
    /// The player's row on the podium or in the list, when there is one.
    Handle<Node> userSelfItem;
    /// Where the template places them, for a list that fills its view.
    struct Placed {
        Node* node;
        Vec2 offsetMin;
        Vec2 offsetMax;
    };
    const std::array<Placed, 3> atRest_;
    const std::array<float, 3> stepHeights_;
};
