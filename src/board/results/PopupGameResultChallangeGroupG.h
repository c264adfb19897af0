// The result of a challenge, arcade, mosaic or zen level in layout group G: the mode and the game level.
#pragma once

#include "board/results/LevelResult.h"
#include "board/results/ResultWidgets.h"

class PopupGameResultChallangeGroupG : public LevelResult {
public:
    PopupGameResultChallangeGroupG() : LevelResult("buttonRight") { bindClose("btnClose"); }

    void load(const Puzzle& puzzle, int reward, bool win, float dxp);

private:
    Button& buttonLeft = bindClose("buttonLeft");
    GameLevelRow& gameLevel = attach<GameLevelRow>("gameLevel");
    ModeRow& mode = attach<ModeRow>("mode");
};
