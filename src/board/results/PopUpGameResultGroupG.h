// The result of a plain round in layout group G: what was played, the time, and the game level.
#pragma once

#include "board/results/ResultWidgets.h"
#include "board/results/RoundResult.h"

class PopUpGameResultGroupG : public RoundResult {
public:
    PopUpGameResultGroupG() : RoundResult("btnLowerR", "btnLowerL", "RESULT#Another Game") {}

    void load(const Puzzle& puzzle, bool win, int words, int millis, const FatUser& fu, float dxp, bool showTryAgain);

private:
    GameLevelRow& gameLevel = attach<GameLevelRow>("gameLevel");
    ModeRow& mode = attach<ModeRow>("mode");
    Image& subCategoryImage = find<Image>("subCategoryImage");
    Text& subCategoryText = find<Text>("subCategoryText");
    Image& difficultyIconColor = find<Image>("difficultyIconColor");
    Text& difficultyText = find<Text>("difficultyText");
    Text& timeText = find<Text>("timeText");
};
