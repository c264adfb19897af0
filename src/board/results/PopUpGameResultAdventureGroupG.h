// The result of an adventure level in layout group G: the mode and the game level.
#pragma once

#include "board/results/LevelResult.h"
#include "board/results/ResultWidgets.h"

class PopUpGameResultAdventureGroupG : public LevelResult {
public:
    PopUpGameResultAdventureGroupG() : LevelResult("btnNextLevel") { bindClose("btnClose"); }

    void loadAdventure(const Puzzle& puzzle, int reward, float dxp);

private:
    GameLevelRow& gameLevel = attach<GameLevelRow>("gameLevel");
    ModeRow& mode = attach<ModeRow>("mode");
};
