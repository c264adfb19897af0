// The result of a challenge, arcade, mosaic or zen level: the coins it pays and the experience it gave.
#pragma once

#include "board/results/CoinReward.h"
#include "board/results/LevelResult.h"
#include "board/results/ResultWidgets.h"

class PopupGameResultChallange : public LevelResult {
public:
    PopupGameResultChallange() : LevelResult("btnNextLevel") { bindClose("btnClose"); }

    void load(const Puzzle& puzzle, int reward, bool win, float dxp);

private:
    Button& btnTryAgain = bindTryAgain("btnTryAgain");
    Button& btnMosaic = bindClose("btnMosaic");
    CoinReward& coins = attach<CoinReward>("trCoinSpawn");
    ExperienceRow& experience = attach<ExperienceRow>("experience");
};
