// The result of a won daily puzzle in layout group G: the mode, the time and the rank.
#pragma once

#include "board/results/DailyResult.h"
#include "board/results/ResultWidgets.h"

class PopUpGameResultDailyGroupG : public DailyResult {
public:
    void load(const Puzzle& puzzle, const FatUser& fu, float dxp, int millis);

private:
    ModeRow& mode = attach<ModeRow>("mode");
    Text& timeText = find<Text>("timeText");
};
