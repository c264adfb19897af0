// The leader-points board.
#pragma once

#include "core/frames/FrameBase.h"

class GlobalLeaderBoard : public FrameBase {
public:
    void setGlobalBoard() {}  // PENDING: send the totals
    void load() {}            // PENDING: fetch the board
};
