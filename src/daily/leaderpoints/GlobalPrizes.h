// Lists the coins that the first three of a month win.
#pragma once

#include "core/frames/FrameBase.h"

class GlobalPrizes : public FrameBase {
public:
    GlobalPrizes();

    void load();

private:
    void hide();
};
