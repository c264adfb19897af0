// The rules of a play mode.
#pragma once

#include <cstdint>

struct DifficultySpec;

struct PuzzleLogic {
    /// The clock's first allowance. With 0 the clock counts up.
    int millisInitialMax = 0;
    int millisBonusForWord = 0;
    int coinRewardWin = 0;
    int coinRewardTie = 10;
    int coinRewardLose = 0;
    /// Each find restarts the clock with the bonus as its allowance, instead of adding to it.
    bool resetDuration = false;
    /// The board asks for one word at a time.
    bool findSpecificWord = false;
    /// A bending selection may cross itself.
    bool allowIntersection = false;
    bool allowBending = false;
    /// The mode can use the limited word list.
    bool isHaveRemoteList = false;
    float kXPMode = 1;

    bool isStopwatch() const { return millisInitialMax > 0; }
    /// The experience that a round gives apart from its words.
    std::uint32_t xpForDifficulty(const DifficultySpec& difficulty) const;
};
