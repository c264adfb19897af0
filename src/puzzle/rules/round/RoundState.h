// The part of a round that is saved, so that it can be resumed after the game was closed.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/rules/PuzzleGen.h"

/// One find.
struct ContinuationWord {
    /// The cells that the player drew; empty for the opponent's finds and the tutorial's.
    std::vector<Ivec2> points;
    /// The word's place in the board's list.
    int idx = 0;

    void fill(int i, std::vector<Ivec2> cells) { *this = {std::move(cells), i}; }
};

struct RoundState {
    /// One slot for each solution; the first `numWordsFound` hold the finds in their order.
    std::vector<ContinuationWord> wordsFound;
    /// Null until the round has a grid. Shared with the board, whose words point at its solutions.
    std::shared_ptr<PuzzleGen::Cache> cache;
    PuzzleMode mode = PuzzleMode::classic;
    /// By both sides together.
    int numWordsFound = 0;
    /// Words that the limited word list has shown.
    int numWordListed = 0;
    /// Of the clock's current run, at the last save.
    int millisElapsed = 0;
    /// Hints look for a word from here on.
    int hintWordIndex = 0;
    int numHintsUsed = 0;

    RoundState() = default;
    /// A round on this grid in which nothing has happened yet.
    explicit RoundState(PuzzleGen::Cache grid);

    /// By either side: the one answer to whether a word is found. `wordIndex` is into the board's list.
    bool isFound(int wordIndex) const;

    std::string toJson() const;
    /// Reads a saved round and checks it whole. Throws `ContentError`, saying what is wrong, when it is damaged.
    static RoundState fromJson(std::string_view text);
};

/// A grid as the saved round holds it.
nlohmann::ordered_json cacheToJson(const PuzzleGen::Cache& cache);
