// A row of the calendar's ranking.
#pragma once

#include "daily/rankings/RankRow.h"

class LeaderboardItem : public RankRow {
public:
    /// `selected` is the player's own row. The first three ranks stand out, and the first wears a crown.
    void loadState(bool selected, std::int64_t rank) {
        constexpr int kHonouredRanks = 3;
        const bool honoured = rank <= kHonouredRanks;
        imgBG.setColor(templateColor(selected ? "bg-selected" : honoured ? "bg-honoured" : "bg"));
        imgHonour.setActive(honoured);
        imgCrown.setActive(rank == 1);
        const Color ink = templateColor(selected ? "ink-selected" : "ink");
        setInk(ink);
        txtTimeLabel.setColor(ink);
    }

private:
    Image& imgBG = node().require<Image>();
    Node& imgHonour = find("imgHonour");
    Node& imgCrown = find("imgCrown");
    Text& txtTimeLabel = find<Text>("txtTimeLabel");
};
