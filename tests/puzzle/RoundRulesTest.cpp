/*
 * Exercises the rules of a word puzzle round: reading and writing the saved state, the clock, the
 * score of a match and the board sizes. The tests of the save share one valid text, which they
 * read back, change in chosen places or alter at random, and they expect either a playable state
 * or a ContentError. The clock tests pass each time in as a number, so none of them waits. The
 * match test keeps two scores side by side, one for each device, and feeds each the claims of the
 * other.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "puzzle/rules/DifficultySpec.h"
#include "puzzle/rules/GlobalRandom.h"
#include "puzzle/rules/content/ContentError.h"
#include "puzzle/rules/round/BoardSides.h"
#include "puzzle/rules/round/RoundClock.h"
#include "puzzle/rules/round/RoundScore.h"
#include "puzzle/rules/round/RoundState.h"

namespace {

using Json = nlohmann::ordered_json;
using Side = RoundScore::Side;
using Claim = RoundScore::Claim;

// Each find adds to the time allowed: a round with three finds may last 60000 + 3 * 10000 = 90000
// ms.
constexpr PuzzleLogic kBlitz{.millisInitialMax = 60000, .millisBonusForWord = 10000};
// With resetDuration a find starts the count anew with a full 35000 ms instead of adding to what
// is left.
constexpr PuzzleLogic kMarathon{.millisInitialMax = 35000, .millisBonusForWord = 35000, .resetDuration = true};

// The cells are stored row by row, C A T above Ж О Ё. CAT runs from (0,0) to (2,0), and ЁОЖ runs
// backwards from (2,1) to (0,1). The damages below are small steps away from these numbers, so a
// change here can turn one of them into a valid save.
constexpr const char* kSavedRound =
    R"({"wordsFound":[{"points":[{"x":0,"y":0},{"x":2,"y":0}],"idx":0},{"points":[],"idx":0}],)"
    R"("cache":{"content":"","title":"","genre":"","subCatType":"ANIMALS","mode":5,"difficulty":2,"seed":-7,)"
    R"("coinReward":0,"dims":{"x":3,"y":2},"cells":["C","A","T","Ж","О","Ё"],"solutions":[)"
    R"({"bonus":0,"numHints":0,"word":"CAT","points":[{"x":0,"y":0},{"x":2,"y":0}],)"
    R"("wordDrawLine":false,"wordLineIndex":-1,"wordLineList":[]},)"
    R"({"bonus":2,"numHints":1,"word":"ЁОЖ","points":[{"x":2,"y":1},{"x":0,"y":1}],)"
    R"("wordDrawLine":true,"wordLineIndex":1,"wordLineList":[0]}]},)"
    R"("mode":0,"numWordsFound":1,"numWordListed":2,"millisElapsed":4200,"hintWordIndex":1,"numHintsUsed":1})";

TEST(RoundState, SurvivesARoundTripUnchanged) {
    // Compares text rather than values, so the order of the keys and the absence of spaces count
    // as well.
    EXPECT_EQ(RoundState::fromJson(kSavedRound).toJson(), kSavedRound);
}

TEST(RoundState, MakesTheSlotsThatASaveLacks) {
    // Only the grid is kept. The two slots come from its two solutions, one for each word.
    const Json gridOnly{{"cache", Json::parse(kSavedRound)["cache"]}};
    EXPECT_EQ(RoundState::fromJson(gridOnly.dump()).wordsFound.size(), 2U);
}

TEST(RoundState, OnlyTheCountedFindsAreFound) {
    // The save has word 0 in its first slot and a stale 0 in its second; word 1 was never found.
    RoundState state = RoundState::fromJson(kSavedRound);
    EXPECT_TRUE(state.isFound(0));
    EXPECT_FALSE(state.isFound(1));
    state.wordsFound[1].idx = 1;
    EXPECT_FALSE(state.isFound(1)) << "a slot beyond the count is not a find";
    // The first slot still holds idx 0; the count alone makes it a find.
    state.numWordsFound = 0;
    EXPECT_FALSE(state.isFound(0));
}

// Each case damages the valid save and names the reason it must be refused for. Checking the
// reason matters, since a save refused by some other rule would otherwise hide that the intended
// one no longer works.
TEST(RoundState, RefusesDamageForItsOwnReason) {
    using Changes = std::vector<std::pair<const char*, Json>>;
    // A full copy of a valid word, so that adding it breaks no rule about words.
    const Json cat = Json::parse(kSavedRound)["cache"]["solutions"][0];
    const Json unplacedFind{{"points", Json::array()}, {"idx", 0}};
    // A third word, so that two finds still leave one to find.
    const Changes findCatTwice{{"/cache/solutions/2", cat}, {"/wordsFound/2", unplacedFind}, {"/numWordsFound", 2}};
    // A correct find of ЁОЖ. Together with the find of CAT it uses up both words, which leaves
    // nothing to play.
    const Json findOfTheSecond{{"points", {{{"x", 2}, {"y", 1}}, {{"x", 0}, {"y", 1}}}}, {"idx", 1}};
    // The values sit just past a limit or at the end of the int range. A width of 4 asks for 4 * 2
    // = 8 cells where 6 are given; a height of 2147483647 times 3 does not fit an int; 4 hints are
    // one more than ЁОЖ has letters. The find from (0,0) to (2,1) has both ends inside the grid,
    // yet no straight run of cells joins them.
    const std::pair<Changes, const char*> damages[] = {
        {{{"/cache", nullptr}}, "the grid has an impossible size"},
        {{{"/cache/dims/x", 4}}, "the letters do not fill the grid"},
        {{{"/cache/dims/y", 2147483647}}, "the grid has an impossible size"},
        {{{"/cache/difficulty", 4}}, "difficulty"},
        {{{"/cache/cells/1", "AA"}}, "a cell is not one letter"},
        {{{"/cache/cells/1", "U"}}, "a word is not on its cells"},
        {{{"/cache/solutions/0/points/1/x", 3}}, "a word is not on its cells"},
        {{{"/cache/solutions/0/points", Json::array()}}, "a word is not on its cells"},
        {{{"/cache/solutions", Json::array()}}, "the grid has no words"},
        {{{"/cache/solutions/1/numHints", 4}}, "a word has more hints than letters"},
        {{{"/cache/solutions/1/bonus", 2147483647}}, "a word has an impossible bonus"},
        {{{"/wordsFound", Json::array()}}, "the finds do not match the words"},
        {{{"/wordsFound/0/idx", 2}}, "a find names no word"},
        {{{"/wordsFound/0/points/1/y", 1}}, "a find is not on the grid"},
        {{{"/wordsFound/0/points/0/x", -1}}, "a find is not on the grid"},
        {{{"/numWordsFound", 2}, {"/wordsFound/1", findOfTheSecond}}, "no word is left to find"},
        {findCatTwice, "a word is found twice"},
        {{{"/numWordsFound", "1"}}, "numWordsFound"},
        {{{"/numWordListed", 3}}, "more words are listed than there are"},
        {{{"/hintWordIndex", -1}}, "the hint position names no word"},
        {{{"/numHintsUsed", -1}}, "the number of hints is impossible"},
        {{{"/millisElapsed", -2147483648}}, "the time is impossible"},
    };
    for (const auto& [changes, reason] : damages) {
        // Parsed anew for each case, so that no damage carries over to the next.
        Json saved = Json::parse(kSavedRound);
        // Writing through a JSON pointer replaces a value that is there and appends when the index
        // equals the length of the array, which is how findCatTwice adds its third entries.
        for (const auto& [path, value] : changes) saved[Json::json_pointer(path)] = value;
        try {
            RoundState::fromJson(saved.dump());
            // Reached only if nothing was thrown. It does not end the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted: " << saved.dump();
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason)) << saved.dump();
        }
    }
}

TEST(RoundState, WhateverItAcceptsOfAMutatedSaveIsPlayable) {
    // Mostly characters that mean something in JSON, so that many changes touch the structure or a
    // number; the last byte can never occur in valid UTF-8.
    const std::string noise = "0123456789-[]{}\",:ex\xff";
    // A fixed seed makes a failure repeatable.
    GlobalRandom::reseed(1);
    for (int i = 0; i < 1000; ++i) {
        std::string text = kSavedRound;
        // Overwrites one random byte in place, so the length stays the same. A letter of two
        // bytes, such as Ж, can be cut in half this way.
        GlobalRandom::pick(text) = GlobalRandom::pick(noise);
        try {
            const RoundState state = RoundState::fromJson(text);
            for (const auto& item : state.cache->solutions) EXPECT_TRUE(state.cache->spells(item)) << text;
            // Strictly less: an accepted round has at least one word left to find.
            EXPECT_LT(state.numWordsFound, std::ssize(state.wordsFound)) << text;
        } catch (const ContentError&) {
            // Refusing is the other sound outcome.
        }
    }
}

TEST(RoundClock, AResumedBlitzKeepsTheSecondsItEarned) {
    // A negative penalty stands for time already played: at the moment of the start, 75000 ms have
    // passed.
    RoundClock clock{.millisPenalty = -75000};
    // The three finds bring the limit to 90000 ms. It is reached at 1000 + 90000 - 75000 = 16000,
    // and the round is over only one millisecond later.
    clock.start(1000, kBlitz, 3);
    EXPECT_EQ(clock.elapsed(1000), 75000);
    EXPECT_FALSE(clock.hasRunOut(16000));
    EXPECT_TRUE(clock.hasRunOut(16001));
    // One more find lifts the limit to 100000 ms, which is reached at 26000.
    clock.grantBonus(16000, kBlitz);
    EXPECT_FALSE(clock.hasRunOut(26000));
}

TEST(RoundClock, AMarathonFindStartsAFreshRunWithItsOwnWarning) {
    RoundClock clock;
    clock.start(0, kMarathon, 0);
    // Time stopped does not count, so the limit of 35000 ms is reached at 40000. The warning is
    // due once less than 10000 ms are left, at 30001, and is given once.
    clock.millisStop = 5000;
    EXPECT_FALSE(clock.takeWarning(30000, 10000));
    EXPECT_TRUE(clock.takeWarning(30001, 10000));
    EXPECT_FALSE(clock.takeWarning(31000, 10000));
    // The find resets the time of the run but not that of the round, which stays 32000 - 5000 =
    // 27000. The new run ends at 32000 + 35000 = 67000, and its warning is due again from 57001.
    clock.grantBonus(32000, kMarathon);
    EXPECT_EQ(clock.elapsed(32000), 0);
    EXPECT_EQ(clock.elapsedInRound(32000), 27000);
    EXPECT_TRUE(clock.takeWarning(57001, 10000));
    EXPECT_TRUE(clock.hasRunOut(67001));
}

TEST(RoundScore, AWordBothClaimGoesToTheHostOnBothDevices) {
    // Each device hears of its own claim first. The host's device keeps the word; the other hands it over.
    RoundScore host;
    // The guest passes Side::other as the fourth argument, the side whose claim wins when both
    // claim a word. The host leaves it out and keeps its own claim.
    RoundScore guest;
    EXPECT_EQ(host.claim(Side::local, 0, 3), Claim::first);
    EXPECT_EQ(guest.claim(Side::local, 0, 3, Side::other), Claim::first);
    EXPECT_EQ(host.claim(Side::other, 0, 3), Claim::lost);
    // The word changes hands here: its 3 points leave the guest's local score and go to the other
    // side. That is why the guest ends with 5 points and one word of its own.
    EXPECT_EQ(guest.claim(Side::other, 0, 3, Side::other), Claim::taken);
    EXPECT_EQ(guest.claim(Side::other, 0, 3, Side::other), Claim::repeated);
    EXPECT_EQ(guest.claim(Side::local, 0, 3, Side::other), Claim::lost);

    // A word only one side claimed stays with it.
    EXPECT_EQ(guest.claim(Side::local, 1, 5, Side::other), Claim::first);
    EXPECT_EQ(host.claim(Side::other, 1, 5), Claim::first);
    EXPECT_EQ(host.scoreLocal(), 3);
    EXPECT_EQ(host.scoreOther(), 5);
    EXPECT_EQ(guest.scoreLocal(), 5);
    EXPECT_EQ(guest.scoreOther(), 3);
    EXPECT_EQ(guest.numWordsFoundLocal(), 1);
    EXPECT_FALSE(host.localWins());
    EXPECT_TRUE(guest.localWins());
}

TEST(RoundScore, MatchBonusesFollowLengthAndSeed) {
    PuzzleGen::Cache cache{.seed = 42};
    for (const char* word : {"ЁЖИ", "TIGER", "BEAR", "RABBIT"}) cache.solutions.emplace_back(word, 0, 0, 0, 0);
    RoundScore::drawMatchBonuses(cache);
    std::vector<int> bonuses;
    for (const auto& item : cache.solutions) bonuses.push_back(item.bonus);
    // Pins the bonuses for seed 42 in the order of the words, so a change in the way they are
    // drawn shows up here.
    EXPECT_EQ(bonuses, (std::vector{4, 0, 2, 2}));
}

TEST(RoundScore, OnlyAWonRewardAboveThirtyIsPaid) {
    EXPECT_EQ(RoundScore::coinsForRound({.coinReward = 31}, true), 31);
    EXPECT_EQ(RoundScore::coinsForRound({.coinReward = 30}, true), 0);
    EXPECT_EQ(RoundScore::coinsForRound({.coinReward = 31}, false), 0);
}

TEST(BoardSides, FollowModeDeviceAndPlayExceptInAMatch) {
    // The three sizes differ, so that a mode which takes the wrong one is noticed.
    const DifficultySpec advanced{
        .mode = Difficulty::advanced, .boardSizeRemote = 11, .boardSize = 8, .boardSizeFreeDraw = 6};
    EXPECT_EQ(advanced.roundSide(PuzzleMode::classic, true, false), 13);
    EXPECT_EQ(advanced.roundSide(PuzzleMode::classic, true, true), 11);
    EXPECT_EQ(advanced.roundSide(PuzzleMode::freeDraw, true, true), 6);
    EXPECT_EQ(advanced.roundSide(PuzzleMode::multiplayer, true, true), 8);
    EXPECT_EQ(revealSide(7, false), 7);
    // Sides are capped: 40 comes back as 16, while the 7 above is passed through.
    EXPECT_EQ(revealSide(40, true), 16);
    EXPECT_EQ(zenSide(100, false), 10);
}

}  // namespace
