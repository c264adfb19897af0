/*
 * Settles who owns a found word and keeps both scores in step with that. It also draws the bonuses
 * of a match and works out the coins for a round.
 */
#include "puzzle/rules/round/RoundScore.h"

#include "puzzle/rules/GlobalRandom.h"

namespace {

/// A reward of this much or less is not paid.
constexpr int kLargestUnpaidReward = 30;

int drawBonus(int wordLength) {
    switch (wordLength) {
        case 3: return GlobalRandom::draw(3, 5);
        case 4: return GlobalRandom::draw(2, 4);
        case 6: return 2;
        default: return 0;
    }
}

}  // namespace

RoundScore::Claim RoundScore::claim(Side side, int wordIndex, int score, Side host) {
    Tally& mine = side == Side::local ? local_ : other_;
    Tally& theirs = side == Side::local ? other_ : local_;
    if (mine.words.contains(wordIndex)) return Claim::repeated;
    const bool contested = theirs.words.contains(wordIndex);
    if (contested && side != host) return Claim::lost;
    if (contested) {
        theirs.words.erase(wordIndex);
        // The same `score` leaves one side and joins the other, so a caller must pass what the
        // word earned at its first claim.
        theirs.score -= score;
    }
    mine.words.insert(wordIndex);
    mine.score += score;
    return contested ? Claim::taken : Claim::first;
}

void RoundScore::drawMatchBonuses(PuzzleGen::Cache& cache) {
    // Agreement also needs the same solutions in the same order, since the number of draws depends
    // on each word's length.
    GlobalRandom::reseed(cache.seed);
    for (PuzzleGen::Item& item : cache.solutions) item.bonus = drawBonus(item.length());
}

int RoundScore::coinsForRound(const PuzzleGen::Cache& cache, bool isWin) {
    // A reward of 30 pays nothing, one of 31 pays all 31.
    return isWin && cache.coinReward > kLargestUnpaidReward ? cache.coinReward : 0;
}
