// What the results of the level modes and of the adventure share: the verdict, and the way to the next level.
#pragma once

#include <string>

#include "board/results/ResultDialog.h"

class LevelResult : public ResultDialog {
protected:
    /// Binds the button of that name to the next level.
    explicit LevelResult(std::string_view nextButton);

    void presentLevel(const Puzzle& puzzle, bool win);
    /// Counts the adventure level as completed, too. `completedKey` takes the level's number.
    void presentAdventure(const Puzzle& puzzle, std::string_view completedKey);
    /// Makes the button of that name leave the board.
    Button& bindClose(std::string_view name);
    /// Makes the button of that name play the lost level again.
    Button& bindTryAgain(std::string_view name);
    void leave() override;

    static constexpr std::string_view kCompletedKey = "POPUP RESULT-CHALLANGE#Level {0} Completed";

    Button& btnNext_;

private:
    void presentVerdict(const Puzzle& puzzle, bool win, const std::string& verdict);
    /// The next level after a win; the same level again after a loss.
    void toNextLevel();
    void tryAgain();

    Text& txtComplete = find<Text>("txtComplete");
    bool isAdventure_ = false;
    bool won_ = false;
};
