// Who has found which word, and the scores that follow. In a race both sides can score a word, but each only once.
#pragma once

#include <set>

#include "puzzle/rules/PuzzleGen.h"

class RoundScore {
public:
    enum class Side { local, other };
    enum class Claim {
        /// The side had this word already: nothing changes.
        repeated,
        /// Nobody had found the word.
        first,
        /// The other side was faster: the word scores, but is not one more word found.
        second,
    };

    Claim claim(Side side, int wordIndex, int score);

    int scoreLocal() const { return local_.score; }
    int scoreOther() const { return other_.score; }
    int numWordsFoundLocal() const { return static_cast<int>(local_.words.size()); }
    /// A tie counts as a win.
    bool localWins() const { return local_.score >= other_.score; }

    /// Gives a match's short words their bonuses, drawn from the grid's seed so that both sides agree.
    static void drawMatchBonuses(PuzzleGen::Cache& cache);
    /// The coins that the end of a round on this grid credits.
    static int coinsForRound(const PuzzleGen::Cache& cache, bool isWin);

private:
    struct Tally {
        std::set<int> words;
        int score = 0;
    };

    Tally local_;
    Tally other_;
};
