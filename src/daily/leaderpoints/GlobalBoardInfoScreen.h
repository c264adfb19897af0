// Explains the leader-points board.
#pragma once

#include "core/frames/FrameBase.h"

class GlobalBoardInfoScreen : public FrameBase {
public:
    void load() {}  // PENDING: the screen
};
