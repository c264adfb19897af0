/*
 * Feeds finished rounds to Stats2::countRound() and checks what they add at each level of the
 * statistics tree. The fixture holds references to the language, mode and difficulty nodes, which
 * stay valid while the tree grows.
 */
#include <gtest/gtest.h>

#include "core/records/Stats2.h"

namespace {

class Stats2Test : public testing::Test {
protected:
    // Changes only the time and the result, so whatever else a test sets in the round stays for
    // later calls.
    void finish(std::uint32_t millis, bool isWin) {
        round.millis = millis;
        round.isWin = isWin;
        Stats2::countRound(language, round);
    }

    Stats2 stats;
    // Members are initialised in this order, so each reference must follow the node it is taken
    // from.
    Stats2::ByLanguage& language = stats.byLanguage("en", false);
    Stats2::ByGameType& mode = language.find(PuzzleMode::blitz);
    Stats2::ByDifficulty& leaf = mode.find("FOOD").find(Difficulty::easy);
    Stats2::Round round{
        .mode = PuzzleMode::blitz, .subCategory = "FOOD", .difficulty = Difficulty::easy, .numWords = 8};
};

TEST_F(Stats2Test, OnlyAFasterWinSetsABestTimeAndEveryRoundCountsInTheTotal) {
    finish(1'000, false);
    EXPECT_FALSE(leaf.hasBestTime());
    finish(90'000, true);
    finish(90'000, true);
    finish(2'000, false);
    EXPECT_EQ(leaf.bestTimeMillis, 90'000U);
    // The second win only equals the best time of 90,000, and the lost rounds, though faster, do
    // not compete.
    EXPECT_EQ(leaf.bestTimeBeatCount, 1U);
    // Lost rounds count too: 1,000 + 90,000 + 90,000 + 2,000.
    EXPECT_EQ(leaf.totalMillis, 183'000U);
    EXPECT_EQ(leaf.numPlayed, 4U);
    EXPECT_EQ(leaf.numWins, 2U);
    EXPECT_EQ(leaf.numWordsFound, 32U);
    EXPECT_EQ(language.numWordsFound, 0U);
    // Each difficulty played sets one bit, and easy has the value 1, so the mask is 1 << 1 = 2.
    EXPECT_EQ(language.maskDifficulty, 2U);
}

TEST_F(Stats2Test, ADailyCountsOnlyItselfAndItsWordsOnTheLevelsThatCount) {
    round.isDaily = true;
    // Switches off one level of the tree, so the mode must stay at zero while the difficulty node
    // still counts.
    round.counted.gameType = false;
    finish(5'000, true);
    EXPECT_EQ(leaf.numPlayedDailies, 1U);
    EXPECT_EQ(leaf.numWordsFound, 8U);
    EXPECT_EQ(leaf.numPlayed + leaf.numWins + leaf.totalMillis + leaf.bestTimeBeatCount, 0U);
    EXPECT_EQ(mode.numPlayedDailies + mode.numWordsFound, 0U);
}

TEST_F(Stats2Test, NodesStayWhereTheyAreAndTabletsHaveTheirOwn) {
    for (int i = 0; i < 100; ++i) stats.byLanguage(std::to_string(i), false);
    EXPECT_EQ(&stats.byLanguage("en", false), &language);
    EXPECT_TRUE(stats.byLanguage("en", true).list.empty());
}

}  // namespace
