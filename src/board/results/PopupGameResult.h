// The result of a plain round: won or lost, the words, the time and the experience it gave.
#pragma once

#include "board/results/ResultWidgets.h"
#include "board/results/RoundResult.h"

class PopupGameResult : public RoundResult {
public:
    PopupGameResult();

    void load(const Puzzle& puzzle, bool win, int words, int millis, const FatUser& fu, float dxp, bool showTryAgain);

private:
    void share();

    Text& txtResult = find<Text>("txtResult");
    Text& txtWordCount = find<Text>("txtWordCount");
    Text& txtTime = find<Text>("txtTime");
    Button& btnShare = find<Button>("btnShare");
    ExperienceRow& experience = attach<ExperienceRow>("experience");
};
