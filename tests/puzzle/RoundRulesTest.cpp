#include <gtest/gtest.h>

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

constexpr PuzzleLogic kBlitz{.millisInitialMax = 60000, .millisBonusForWord = 10000};
constexpr PuzzleLogic kMarathon{.millisInitialMax = 35000, .millisBonusForWord = 35000, .resetDuration = true};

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
    EXPECT_EQ(RoundState::fromJson(kSavedRound).toJson(), kSavedRound);
}

TEST(RoundState, MakesTheSlotsThatASaveLacks) {
    const Json gridOnly{{"cache", Json::parse(kSavedRound)["cache"]}};
    EXPECT_EQ(RoundState::fromJson(gridOnly.dump()).wordsFound.size(), 2U);
}

TEST(RoundState, RefusesDamage) {
    const std::pair<const char*, Json> damages[] = {
        {"/cache", nullptr},
        {"/cache/dims/x", 4},
        {"/cache/dims/y", 2147483647},
        {"/cache/difficulty", 4},
        {"/cache/cells/1", "AA"},
        {"/cache/cells/1", "U"},
        {"/cache/solutions/0/points/1/x", 3},
        {"/cache/solutions/0/points", Json::array()},
        {"/cache/solutions/1/numHints", 4},
        {"/cache/solutions/1/bonus", 2147483647},
        {"/wordsFound", Json::array()},
        {"/wordsFound/0/idx", 2},
        {"/wordsFound/0/points/1/y", 1},
        {"/wordsFound/0/points/0/x", -1},
        {"/numWordsFound", 2},
        {"/numWordsFound", "1"},
        {"/hintWordIndex", -1},
        {"/millisElapsed", -2147483648},
    };
    for (const auto& [path, value] : damages) {
        Json saved = Json::parse(kSavedRound);
        saved[Json::json_pointer(path)] = value;
        EXPECT_THROW(RoundState::fromJson(saved.dump()), ContentError) << path << " = " << value;
    }
}

TEST(RoundState, WhateverItAcceptsOfAMutatedSaveIsPlayable) {
    const std::string noise = "0123456789-[]{}\",:ex\xff";
    GlobalRandom::reseed(1);
    for (int i = 0; i < 1000; ++i) {
        std::string text = kSavedRound;
        GlobalRandom::pick(text) = GlobalRandom::pick(noise);
        try {
            const RoundState state = RoundState::fromJson(text);
            for (const auto& item : state.cache->solutions) EXPECT_TRUE(state.cache->spells(item)) << text;
            EXPECT_LT(state.numWordsFound, std::ssize(state.wordsFound)) << text;
        } catch (const ContentError&) {
            // Refusing is the other sound outcome.
        }
    }
}

TEST(RoundClock, AResumedBlitzKeepsTheSecondsItEarned) {
    RoundClock clock{.millisPenalty = -75000};
    clock.start(1000, kBlitz, 3);
    EXPECT_EQ(clock.elapsed(1000), 75000);
    EXPECT_FALSE(clock.hasRunOut(16000));
    EXPECT_TRUE(clock.hasRunOut(16001));
    clock.grantBonus(16000, kBlitz);
    EXPECT_FALSE(clock.hasRunOut(26000));
}

TEST(RoundClock, AMarathonFindStartsAFreshRunWithItsOwnWarning) {
    RoundClock clock;
    clock.start(0, kMarathon, 0);
    clock.millisStop = 5000;
    EXPECT_FALSE(clock.takeWarning(30000, 10000));
    EXPECT_TRUE(clock.takeWarning(30001, 10000));
    EXPECT_FALSE(clock.takeWarning(31000, 10000));
    clock.grantBonus(32000, kMarathon);
    EXPECT_EQ(clock.elapsed(32000), 0);
    EXPECT_EQ(clock.elapsedInRound(32000), 27000);
    EXPECT_TRUE(clock.takeWarning(57001, 10000));
    EXPECT_TRUE(clock.hasRunOut(67001));
}

TEST(RoundScore, EachWordScoresOnceForEachSide) {
    RoundScore score;
    EXPECT_EQ(score.claim(Side::other, 0, 3), Claim::first);
    EXPECT_EQ(score.claim(Side::other, 0, 3), Claim::repeated);
    EXPECT_FALSE(score.localWins());
    EXPECT_EQ(score.claim(Side::local, 0, 3), Claim::second);
    EXPECT_EQ(score.scoreOther(), 3);
    EXPECT_TRUE(score.localWins());
}

TEST(RoundScore, MatchBonusesFollowLengthAndSeed) {
    PuzzleGen::Cache cache{.seed = 42};
    for (const char* word : {"ЁЖИ", "TIGER", "BEAR", "RABBIT"}) cache.solutions.emplace_back(word, 0, 0, 0, 0);
    RoundScore::drawMatchBonuses(cache);
    std::vector<int> bonuses;
    for (const auto& item : cache.solutions) bonuses.push_back(item.bonus);
    EXPECT_EQ(bonuses, (std::vector{4, 0, 2, 2}));
}

TEST(RoundScore, OnlyAWonRewardAboveThirtyIsPaid) {
    EXPECT_EQ(RoundScore::coinsForRound({.coinReward = 31}, true), 31);
    EXPECT_EQ(RoundScore::coinsForRound({.coinReward = 30}, true), 0);
    EXPECT_EQ(RoundScore::coinsForRound({.coinReward = 31}, false), 0);
}

TEST(BoardSides, FollowModeDeviceAndPlayExceptInAMatch) {
    const DifficultySpec advanced{
        .mode = Difficulty::advanced, .boardSizeRemote = 11, .boardSize = 8, .boardSizeFreeDraw = 6};
    EXPECT_EQ(advanced.roundSide(PuzzleMode::classic, true, false), 13);
    EXPECT_EQ(advanced.roundSide(PuzzleMode::classic, true, true), 11);
    EXPECT_EQ(advanced.roundSide(PuzzleMode::freeDraw, true, true), 6);
    EXPECT_EQ(advanced.roundSide(PuzzleMode::multiplayer, true, true), 8);
    EXPECT_EQ(revealSide(7, false), 7);
    EXPECT_EQ(revealSide(40, true), 16);
    EXPECT_EQ(zenSide(100, false), 10);
}

}  // namespace
