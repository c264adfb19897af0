// The set-up of one match, from which both players build the same puzzle.
#pragma once

#include <string>
#include <string_view>

struct GameSpec {
    static constexpr int kFreshSeed = 42;

    /// The number of a `Difficulty`. Only this and the seed are used; the rest travels as 0.
    int difficulty = 1;
    int idxCategory = 0;
    int idxSubCategory = 0;
    int idxPuzzle = 0;
    int puzzleGenSeed = kFreshSeed;
    int mask = 0;

    /// Every match is played at medium difficulty.
    static GameSpec forMatch(int seed);

    std::string toStr() const;
    /// False, with nothing changed, when the text names no known difficulty.
    [[nodiscard]] bool fromStr(std::string_view text);
};
