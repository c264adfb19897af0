/*
 * Computes a round's base experience from the difficulty's and the mode's factors.
 */
#include "puzzle/rules/PuzzleLogic.h"

#include <cmath>

#include "puzzle/rules/DifficultySpec.h"

std::uint32_t PuzzleLogic::xpForDifficulty(const DifficultySpec& difficulty) const {
    constexpr float kBaseXP = 10;
    // Fractions are dropped: factors 1.25 and 1.5 give 18.75, so 18.
    return static_cast<std::uint32_t>(std::floor(difficulty.kXP * kBaseXP * kXPMode));
}
