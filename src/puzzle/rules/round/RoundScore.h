// Who has found which word, and the scores that follow. Each word scores for one side only. When both sides claim a
// word before hearing of the other's claim, the side that set the match up keeps it: each device can tell that from
// what it has seen itself, so both settle the race alike.
#pragma once

#include <set>

#include "puzzle/rules/PuzzleGen.h"

/// Why a match ended. One that was cut off has no result, since neither side can know what the other last saw.
enum class MatchEnd {
    /// Over on the scores.
    played,
    /// The opponent left through its menu, which is a win for this side.
    opponentQuit,
    /// The opponent vanished from the relay without a word.
    opponentGone,
    /// This side's link to the relay was lost or closed.
    connectionLost,
};

class RoundScore {
public:
    enum class Side { local, other };
    enum class Claim {
        /// The side had this word already: nothing changes.
        repeated,
        /// Nobody had found the word.
        first,
        /// The other side has the word and keeps it: nothing changes.
        lost,
        /// The other side had the word, but this side set the match up: the word and its score move over.
        taken,
    };

    /// `host` is the side that set the match up; outside a match, the local player.
    Claim claim(Side side, int wordIndex, int score, Side host = Side::local);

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
