/*
 * Works out the board's side from the rounds played, with one growth rate and limit for each mode.
 */
#include "puzzle/rules/round/BoardSides.h"

#include <algorithm>

namespace {

constexpr int kFirstSide = 6;
constexpr int kTabletExtra = 2;

struct Growth {
    int roundsPerColumn;
    int largestSide;
};
constexpr Growth kRevealGrowth{4, 14};
constexpr Growth kZenGrowth{20, 10};

int grownSide(Growth growth, int roundsPlayed, bool isTablet) {
    // Whole division makes steps: 9 reveal rounds give 6 + 2 = 8.
    const int side = std::clamp(kFirstSide + roundsPlayed / growth.roundsPerColumn, kFirstSide, growth.largestSide);
    // Added after the clamp, so a tablet may exceed `largestSide`: reveal reaches 16.
    return isTablet ? side + kTabletExtra : side;
}

}  // namespace

int revealSide(int roundsPlayed, bool isTablet) {
    return grownSide(kRevealGrowth, roundsPlayed, isTablet);
}

int zenSide(int roundsPlayed, bool isTablet) {
    return grownSide(kZenGrowth, roundsPlayed, isTablet);
}
