/*
 * Pins what the generator makes of fixed seeds: the random sequence, the grid of each placer, and
 * the limits on words and directions. The helper generate fixes seed, name and alphabet, so the
 * result depends only on mode, size, words, daily flag and settings. Grids are compared as text
 * through rowsOf, and small alphabets give word lists dense enough to reach the caps. Inputs that
 * cannot fit must give no grid and log one error.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "puzzle/rules/GlobalRandom.h"
#include "puzzle/rules/PuzzleGen.h"
#include "support/LogCapture.h"

namespace {

using Words = std::vector<std::string>;

// CAT stands here twice, yet no pinned grid lists it twice. MÖWE has a letter of two bytes, and
// ELEPHANT is longer than either side of a 5 by 6 board.
const Words kAnimals{"CAT",   "DOG",   "OWL",  "BEAR",   "WOLF", "LION",    "SEAL",    "TIGER",
                     "ZEBRA", "OTTER", "MÖWE", "RABBIT", "CAT",  "GIRAFFE", "ELEPHANT"};

// The alphabet is lower case, so filler letters stand out from the words in the pinned rows.
std::optional<PuzzleGen::Cache> generate(PuzzleMode mode, Ivec2 dims, const Words& words, bool isDaily = false,
                                         PuzzleGenSettings settings = {}) {
    return PuzzleGen::gen(isDaily, 42, "ANIMALS", "xyü", words, dims, mode, PuzzleGen::kTries, true, settings);
}

/// Every word of this length over the letters A to D. They cross one another easily.
Words allWordsOfLength(int length) {
    // The single empty stem starts the recursion; an empty list would leave every length empty.
    // Each step multiplies by four: length 3 gives 64 words, length 4 gives 256.
    if (length == 0) return {""};
    Words words;
    for (const std::string& stem : allWordsOfLength(length - 1)) {
        for (const char letter : {'A', 'B', 'C', 'D'}) words.push_back(stem + letter);
    }
    return words;
}

std::string rowsOf(const PuzzleGen::Cache& cache) {
    std::string rows;
    for (int y = 0; y < cache.dims.y; ++y) {
        if (y > 0) rows += ' ';
        for (int x = 0; x < cache.dims.x; ++x) rows += cache.at({x, y});
    }
    return rows;
}

TEST(GlobalRandom, FollowsItsFixedSequence) {
    GlobalRandom::reseed(42);
    for (const int expected : {76, 41, 44}) EXPECT_EQ(GlobalRandom::draw(0, 100), expected);
    GlobalRandom::reseed(42);
    // A raw value loses its low eight bits and is divided by 2^24 - 1, so 1 itself can come out.
    // Here 12776827 / 16777215 is about 0.76. The next value gives about 0.418, which drawFloat
    // turns into 2 + 4 * 0.418, about 3.67.
    EXPECT_EQ(GlobalRandom::unit(), static_cast<float>(3270867926U >> 8) / 16777215.0F);
    EXPECT_FLOAT_EQ(GlobalRandom::drawFloat(2, 6), 2 + 4 * static_cast<float>(1795671209U >> 8) / 16777215.0F);
}

// Other machines rebuild these grids from the seed. A change here splits daily puzzles and matches by version.
TEST(PuzzleGen, EveryPlacerKeepsItsGrid) {
    const struct {
        PuzzleMode mode;
        bool isDaily;
        const char* rows;
        const char* words;
    } cases[] = {
        {PuzzleMode::classic, false, "ARBEZ NOILL TBWAG yAELO xSCAD OTTER", "BEAR CAT DOG LION OTTER OWL SEAL ZEBRA"},
        {PuzzleMode::classic, true, "TNOIL RAyDy AxCOü ExüGx BEWÖM OTTER", "BEAR CAT DOG LION MÖWE OTTER"},
        {PuzzleMode::freeDraw, false, "BRAAR ESELE ZOABO GDRWL TENOL OTxIx", "BEAR DOG LION OTTER OWL SEAL ZEBRA"},
        {PuzzleMode::mosaic, false, "IGERR TILOA NOLWB AFARB RFEII BEZGT", "GIRAFFE LION OWL RABBIT TIGER ZEBRA"},
        {PuzzleMode::zen, false, "RüDOG ALION Eyüyy BWOLF ZEBRA ySEAL", "BEAR DOG LION SEAL WOLF ZEBRA"},
        {PuzzleMode::reveal, false, "TSEAL AWOLF CLION ZEBRA DOGxy RAEBx", "BEAR CAT DOG LION SEAL WOLF ZEBRA"},
    };
    for (const auto& pinned : cases) {
        SCOPED_TRACE(nameOf(pinned.mode));
        // Five columns by six rows. In the first pinned case the top row "ARBEZ" holds ZEBRA read
        // from the right.
        const PuzzleGen::Cache cache = generate(pinned.mode, {5, 6}, kAnimals, pinned.isDaily).value();
        Words words;
        for (const PuzzleGen::Item& item : cache.solutions) {
            words.push_back(item.word);
            EXPECT_TRUE(cache.spells(item)) << item.word;
        }
        EXPECT_EQ(rowsOf(cache), pinned.rows);
        EXPECT_EQ(fmt::to_string(fmt::join(words, " ")), pinned.words);
    }
}

// With remoteBoardSize on, a 5 by 9 classic list stops at 13 words. A daily goes past that, and a
// match must come out identical with or without the setting, or two players could get different
// grids.
TEST(PuzzleGen, TheListCapSparesMatchesAndDailies) {
    const Words words = allWordsOfLength(4);
    const PuzzleGenSettings capped{.remoteBoardSize = true};
    EXPECT_EQ(generate(PuzzleMode::classic, {5, 9}, words, false, capped)->solutions.size(), 13U);
    EXPECT_GT(generate(PuzzleMode::classic, {5, 9}, words, true, capped)->solutions.size(), 13U);
    EXPECT_EQ(generate(PuzzleMode::multiplayer, {5, 9}, words, false, capped),
              generate(PuzzleMode::multiplayer, {5, 9}, words));
}

TEST(PuzzleGen, OnlyADailyTakesMoreThanTwelveThreeLetterWords) {
    EXPECT_EQ(generate(PuzzleMode::classic, {9, 9}, allWordsOfLength(3))->solutions.size(), 12U);
    EXPECT_GT(generate(PuzzleMode::classic, {9, 9}, allWordsOfLength(3), true)->solutions.size(), 12U);
}

TEST(PuzzleGen, ZenUnlocksDirectionsWithPlay) {
    // The step between the first two letters is the direction. Ten rounds still give two
    // directions and the eleventh a third; at 61 all eight are open. The large board and 256 words
    // leave room for each open direction to appear.
    for (const auto& [played, expected] : {std::pair{10, 2U}, {11, 3U}, {61, 8U}}) {
        const auto cache = generate(PuzzleMode::zen, {24, 24}, allWordsOfLength(4), false, {.zenPlayed = played});
        std::set<std::string> directions;
        for (const PuzzleGen::Item& item : cache->solutions) directions.insert((item.p1() - item.p0()).ToString());
        EXPECT_EQ(directions.size(), expected) << played;
    }
}

TEST(PuzzleGen, AWordNeverLiesOnItsOwnReverse) {
    // On a 4 by 4 board either word fills a whole line, so the two could easily share one from
    // opposite ends. The check is symmetric, so their order in the solutions does not matter.
    for (int seed = 0; seed < 50; ++seed) {
        const auto cache = PuzzleGen::gen(false, seed, "ANIMALS", "xyz", {"STOP", "POTS"}, {4, 4}, PuzzleMode::classic,
                                          PuzzleGen::kTries, true);
        ASSERT_TRUE(cache) << seed;
        ASSERT_EQ(cache->solutions.size(), 2U) << seed << rowsOf(*cache);
        const PuzzleGen::Item& stop = cache->solutions[0];
        const PuzzleGen::Item& pots = cache->solutions[1];
        EXPECT_FALSE(stop.p0() == pots.pEnd() && stop.pEnd() == pots.p0()) << "seed " << seed << ": " << rowsOf(*cache);
    }
}

TEST(PuzzleGen, GivesNoGridWhenNothingFits) {
    // GIRAFFE has seven letters for sides of 5 and 6, and the three words of the first mosaic case
    // need 12 cells where the board has 9.
    const struct {
        const char* why;
        PuzzleMode mode;
        Ivec2 dims;
        Words words;
    } cases[] = {
        {"no words", PuzzleMode::classic, {5, 5}, {}},
        {"too long", PuzzleMode::classic, {5, 6}, {"GIRAFFE"}},
        {"too long for a short board", PuzzleMode::freeDraw, {8, 6}, {"RABBIT"}},
        {"longer than the path", PuzzleMode::mosaic, {3, 3}, {"BEAR", "WOLF", "LION"}},
        {"no path", PuzzleMode::mosaic, {1, 4}, {"OX"}},
    };
    for (const auto& impossible : cases) {
        const LogCapture log;
        EXPECT_FALSE(generate(impossible.mode, impossible.dims, impossible.words)) << impossible.why;
        EXPECT_THAT(log.errors, testing::ElementsAre("NO SOLUTIONS FOUND! ")) << impossible.why;
    }
}

}  // namespace
