/*
 * Carries a match's set-up as six joined numbers, which fromStr() has to read in the order that
 * toStr() writes.
 */
#include "multiplayer/protocol/GameSpec.h"

#include "multiplayer/protocol/WireFields.h"
#include "puzzle/rules/PuzzleMode.h"

GameSpec GameSpec::forMatch(int seed) {
    return {.difficulty = static_cast<int>(Difficulty::medium), .puzzleGenSeed = seed};
}

std::string GameSpec::toStr() const {
    return WireFields::join({difficulty, idxCategory, idxSubCategory, idxPuzzle, puzzleGenSeed, mask});
}

bool GameSpec::fromStr(std::string_view text) {
    WireFields fields(text);
    const int sentDifficulty = fields.number();
    // Checked before the first assignment, so a refused text leaves the object untouched.
    if (!enumFromInt<Difficulty>(sentDifficulty)) return false;
    difficulty = sentDifficulty;
    for (int* field : {&idxCategory, &idxSubCategory, &idxPuzzle, &puzzleGenSeed, &mask}) *field = fields.number();
    return true;
}
