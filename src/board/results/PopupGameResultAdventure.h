// The result of an adventure level: the coins it pays and the experience it gave.
#pragma once

#include "board/results/CoinReward.h"
#include "board/results/LevelResult.h"
#include "board/results/ResultWidgets.h"

class PopupGameResultAdventure : public LevelResult {
public:
    PopupGameResultAdventure() : LevelResult("btnNextLevel") { bindClose("btnClose"); }

    void loadAdventure(const Puzzle& puzzle, int reward, float dxp);

private:
    CoinReward& coins = attach<CoinReward>("trCoinSpawn");
    ExperienceRow& experience = attach<ExperienceRow>("experience");
};
