// What the two layouts of the plain result share: the verdict, and playing again or on to the next story or level.
#pragma once

#include "board/results/ResultDialog.h"
#include "puzzle/rules/content/PuzzleSource.h"

class RoundResult : public ResultDialog {
protected:
    /// Binds the buttons. `againKey` labels the first one outside stories.
    RoundResult(std::string_view againButton, std::string_view menuButton, std::string againKey);

    void presentRound(const Puzzle& puzzle, bool win, bool showTryAgain);

private:
    /// The first button: the round again, the next story, or a reveal round's next level.
    void tryAgain();
    void restart();
    void toNextStory();

    Text& txtInfoUpper = find<Text>("txtInfoUpper");
    Button& btnAgain_;
    const std::string againKey_;
    /// The story of the round that has ended; null after any other round.
    PuzzleSourcePtr story_;
    /// A won reveal round goes on to its next level.
    bool nextLevel_ = false;
};
