/*
 * Checks how stored milestones are matched to their definitions, measured against a player's
 * statistics and completed. Binding comes first, since it gives each milestone the definition that
 * its measuring depends on; measure then compares the player's figures with the aim and returns
 * true when the aim is newly reached. The later tests run over the game's own list, to show that
 * its achievements can be earned and that each daily quest has one banner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "backend/progression/Milestone.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "daily/quests/QuestBook.h"
#include "support/TestPlatform.h"

namespace {

using Category = Milestone::Category;

Milestone::Operator define(std::string key, Category category, std::uint32_t aim) {
    Milestone::Operator definition;
    definition.key = std::move(key);
    definition.category = category;
    definition.aim = aim;
    definition.validate();
    return definition;
}

class MilestoneTest : public ::testing::Test {
protected:
    TestPlatform platform;
    FatUser player;
    // Refers into player, so it has to be declared after it.
    Stats2::ByLanguage& stats = player.stats2.byCurrentLanguage();
};

TEST_F(MilestoneTest, BindingKeepsKnownProgressDropsTheRestAndAppendsWhatIsNew) {
    // Bound milestones point into this vector, so it must outlive them and not be resized.
    const std::vector definitions{define("time", Category::bestTime, 60000), define("rounds", Category::played, 50)};
    // "renamed" has no definition and is dropped. Of the two "rounds" entries the first wins,
    // which gives 12 / 50 = 0.24 below.
    std::vector<Milestone> stored{{7, "renamed"}, {12, "rounds"}, {3, "rounds"}};
    Milestone::bind(stored, definitions);

    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].mop, &definitions[1]);
    EXPECT_FLOAT_EQ(stored[0].progress01(), 0.24f);
    EXPECT_EQ(stored[1].key, "time");
    // A best time gets better as it falls, so a new one starts at kNone; a zero would pass for a
    // time under the aim.
    EXPECT_EQ(stored[1].now, Stats2::kNone);
    EXPECT_FALSE(stored[1].completed());
}

TEST_F(MilestoneTest, ACountCompletesAtItsAimOnceAndARankBelowIt) {
    const std::vector definitions{define("rounds", Category::played, 50), define("rank", Category::rankUnder, 11)};
    Milestone::bind(player.milestones2, definitions);
    Milestone& rounds = player.milestones2[0];
    Milestone& rank = player.milestones2[1];

    stats.numPlayed = 49;
    // A rank has to be under its aim: 11 is not enough for an aim of 11, and 10 is. It shows no
    // partial progress until then.
    stats.bestDailyRank = 11;
    EXPECT_FALSE(rounds.measure(player));
    EXPECT_FALSE(rank.measure(player));
    EXPECT_EQ(rank.progress01(), 0);

    stats.numPlayed = 50;
    stats.bestDailyRank = 10;
    EXPECT_TRUE(rounds.measure(player));
    EXPECT_TRUE(rank.measure(player));

    // Going past the aim reports nothing again, and the stored count stays at 50.
    stats.numPlayed = 51;
    EXPECT_FALSE(rounds.measure(player));
    EXPECT_EQ(rounds.now, 50u);
}

TEST_F(MilestoneTest, EveryListedAchievementIsEarnedByPlayingAndNoneBefore) {
    player.evaluateMilestones();
    ASSERT_GE(player.milestones2.size(), 40u);
    // Binding keeps one milestone for each key, so a repeated key would make the player's list the
    // shorter one.
    EXPECT_EQ(player.milestones2.size(), Milestone::populateByPanel().size()) << "a key is used twice";
    for (Milestone& milestone : player.milestones2) EXPECT_FALSE(milestone.measure(player)) << milestone.key;

    // Only what the game itself raises.
    constexpr std::uint32_t kRounds = 100;
    for (const PuzzleMode mode : kPuzzleModes) {
        for (std::uint32_t i = 0; i < kRounds; ++i) {
            // The rounds cover 24 subcategories and all difficulties. Times fall from 110 seconds
            // to 11, so each round beats the one before.
            Stats2::countRound(stats, {.mode = mode,
                                       .subCategory = std::to_string(i % 24),
                                       .difficulty = kDifficulties[i % kDifficulties.size()],
                                       .counted = {},
                                       .numWords = 20,
                                       .millis = (kRounds + 10 - i) * 1000,
                                       .isWin = true});
        }
        Prefs::tutorialComplete(nameOf(mode));
        stats.find(mode).numHintsUsed = kRounds;
        stats.numWordsFound += 20 * kRounds;
    }
    stats.evaluateBestDailyRank(1);
    player.level(50);
    for (Milestone& milestone : player.milestones2) {
        // Items that are only shown must never complete, and all others must complete on this
        // first measuring.
        EXPECT_EQ(milestone.measure(player), !milestone.isShowing()) << milestone.key;
    }
}

TEST_F(MilestoneTest, EachQuestHasABannerOfItsOwn) {
    const QuestBook book;
    std::set<PuzzleMode> modes;
    for (const DailyQuest& quest : book.quests()) {
        // insert fails on a mode that is already in the set, so no two quests share one.
        EXPECT_TRUE(modes.insert(quest.mode).second) << quest.key;
        const auto isBanner = [&](const auto& item) { return item.dontshow && item.gameType == quest.mode; };
        EXPECT_EQ(std::ranges::count_if(Milestone::populateByPanel(), isBanner), 1) << quest.key;
    }
}

}  // namespace
