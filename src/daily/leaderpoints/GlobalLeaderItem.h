// A list row of the leader-points board.
#pragma once

#include "daily/rankings/RankRow.h"

class GlobalLeaderItem : public RankRow {
public:
    GlobalLeaderItem() : RankRow("Point") {}

    // Inverts the colours for the player's own row: white ink on colorSelected, where the others
    // have colorNotSelected ink on white.
    void loadState(bool isMe) {
        imgBG.setColor(isMe ? colorSelected : Color::white());
        setInk(isMe ? Color::white() : colorNotSelected);
    }

private:
    Image& imgBG = node().require<Image>();
    const Color colorSelected = templateColor("selected");
    const Color colorNotSelected = templateColor("not-selected");
};
