// Explains leader points. The first visit of the board leads through it.
#pragma once

#include "core/frames/FrameBase.h"

class GlobalBoardInfoScreen : public FrameBase {
public:
    GlobalBoardInfoScreen();

    void load();

private:
    void onUpdate() override;

    void hide();
    void toGlobalPrize();
};
