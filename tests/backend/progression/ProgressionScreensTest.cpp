/*
 * Plays the running game to check level-ups, achievement toasts and progress bars, and the coins
 * that go with them. Experience raises the level, which opens a frame at once outside a round but
 * only after the end of one inside it; achievements pay when they are checked and queue a toast
 * that is shown later. The tests therefore compare coins and screen contents separately, at chosen
 * moments of game time. Coins are compared with an earlier reading and not with a fixed total.
 */
#include "backend/progression/LevelUp.h"
#include "backend/progression/PopupAchievement.h"
#include "backend/progression/Progress.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "support/GameTest.h"

namespace {

class ProgressionScreensTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        wait(0.1);
    }

    // Looked up on every call, as a second launch within a test may bring a new player object.
    static FatUser& me() { return *MonoBehave::main().me; }
    static Hierarchy& screens() { return MonoBehave::hierarchy(); }
};

TEST_F(ProgressionScreensTest, TwoLevelsOutsideARoundPayTwiceAndCloseOnce) {
    const std::uint32_t coins = me().numCoins();
    int closings = 0;
    screens().levelUp().delHideOnce.add(screens(), [&] { ++closings; });
    // Enough for two levels at 200 coins each. They share one frame, which shows only the last
    // level.
    me().addXP(1000);
    // Just short of the moment when the frame closes by itself, which falls within the next
    // second.
    wait(4.9);
    EXPECT_EQ(textOf("LevelUp/txtLevel"), "Level 3");
    EXPECT_EQ(closings, 0);
    wait(1);
    EXPECT_FALSE(see("LevelUp/txtLevel"));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(me().numCoins(), coins + 400);
}

TEST_F(ProgressionScreensTest, ContinueLeavesTheLevelUpAtOnceAndTheCoinsStillLand) {
    const std::uint32_t coins = me().numCoins();
    int closings = 0;
    screens().levelUp().delHideOnce.add(screens(), [&] { ++closings; });
    me().addXP(1000);
    wait(1);
    tap("LevelUp/continueButton");
    EXPECT_FALSE(see("LevelUp/txtLevel"));
    EXPECT_EQ(closings, 1);
    // Runs past the time at which the frame would have closed by itself, so a second closing would
    // be counted.
    wait(4);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(me().numCoins(), coins + 400);
}

TEST_F(ProgressionScreensTest, AchievementsPayOnceAndAreAnnouncedNewestFirstWhereTheyCoverNothing) {
    const std::uint32_t coins = me().numCoins();
    // 250 words satisfy both the 50-word and the 250-word achievement. The check of the category
    // "played" must leave them alone, so no coins come yet.
    me().stats2.byCurrentLanguage().numWordsFound = 250;
    me().checkAchievementsByCategory(Milestone::Category::played);
    EXPECT_EQ(me().numCoins(), coins);
    // Words from the top of the screen to its bottom: the banner waits, and its clock waits with it.
    Node& words = screens().trSafeArea.addChild("words");
    words.setAnchors({0, 0}, {1, 1});
    words.setSizeDelta({});
    words.add<Text>().setText("A text as tall as the screen");
    me().checkAchievements();
    wait(10);
    EXPECT_FALSE(screens().popupAchievement().shown());
    EXPECT_FALSE(see("PopupAchievement/txtLower"));
    words.setActive(false);
    // The frame container is hidden too, so that nothing is left for the banner to cover.
    screens().trSafeArea.find("trFrameContainer").setActive(false);
    // The ten seconds of waiting used up neither toast: the newer one shows first and the older
    // one follows about four seconds later.
    wait(2);
    EXPECT_EQ(textOf("PopupAchievement/txtLower"), "Find 250 words");
    wait(4);
    EXPECT_EQ(textOf("PopupAchievement/txtLower"), "Find 50 words");
    wait(4);
    EXPECT_FALSE(screens().popupAchievement().activeSelf());

    // After a new start the same check pays nothing more, so the total stays at 50 + 150.
    launch();
    me().checkAchievements();
    EXPECT_EQ(me().numCoins(), coins + 50 + 150);
}

TEST_F(ProgressionScreensTest, AFullToastQueueStillPays) {
    PopupAchievement& toast = screens().popupAchievement();
    // Fills the queue to its limit, so the achievement below finds no room for its toast. The
    // coins are read only afterwards.
    for (std::size_t i = 0; i < PopupAchievement::kMaxItems; ++i) toast.load(me().milestones2.front());
    const std::uint32_t coins = me().numCoins();
    me().stats2.byCurrentLanguage().numWordsFound = 50;
    me().checkAchievements();
    EXPECT_EQ(toast.numItems(), PopupAchievement::kMaxItems);
    EXPECT_EQ(me().numCoins(), coins + 50);
}

TEST_F(ProgressionScreensTest, ABarIsNeverNarrowerThanHighAndEndsOnItsValueWhenHidden) {
    Node& track = screens().trSafeArea.addChild("track");
    track.setSize({300, 40});
    track.addChild("fill").add<Image>();
    auto& bar = track.add<Progress>();
    // One percent of 300 would be 3 wide, so the bar is held at its height of 40.
    bar.assign(0.01f);
    EXPECT_FLOAT_EQ(bar.trFront.size().x, 40);

    bar.animFromZero(7, 1);
    wait(0.5);
    EXPECT_NEAR(bar.progress, 0.5, 0.05);
    // Hiding in mid-animation jumps to the final value, a full 300, and does not freeze the bar
    // half way.
    bar.setActive(false);
    EXPECT_FLOAT_EQ(bar.trFront.size().x, 300);
}

// Has no SetUp that launches, because some tests must first choose options or prepare the player.
class RoundRewardsTest : public GameTest {
protected:
    static FatUser& me() { return *MonoBehave::main().me; }
};

TEST_F(RoundRewardsTest, ALevelReachedInARoundIsShownAtItsEndBeforeTheResult) {
    enterLobby();
    startRound(PuzzleMode::classic, Difficulty::easy);
    me().addXP(1000);
    wait(1);
    EXPECT_FALSE(see("LevelUp/txtLevel"));

    finishRound();
    waitUntil([this] { return see("LevelUp/txtLevel").has_value(); }, "the level-up frame");
    // Read with the frame already up, so the 200 below are the coins that land between the frame
    // and the result.
    const std::uint32_t coins = me().numCoins();
    EXPECT_FALSE(drive::dialogName());
    waitUntil([] { return drive::dialogName().has_value(); }, "the result");
    EXPECT_EQ(me().numCoins(), coins + 200);
    EXPECT_EQ(Prefs::getInt("classiceasy"), 1) << "the win counts for its quest";
}

// Kills the game right after the round and three seconds later, in both layouts. Either way the
// next start must show the 200 coins exactly once, neither lost nor paid again.
TEST_F(RoundRewardsTest, ALevelsCoinsArePaidOnceWheneverTheGameIsKilled) {
    for (const char* group : {"Baseline", "GroupG"}) {
        for (const double secondsAfterTheRound : {0.0, 3.0}) {
            options.platform.remoteOverrides = {{"UILayoutTestv1", group}};
            enterLobby([] {
                me().gameCount(2);
                me().resetScore();
                // Fills the experience to the level's limit, so that a level-up is due when the
                // round is played.
                me().addXP(me().xpMax(), true);
            });
            startRound(PuzzleMode::classic);
            finishRound();
            const std::uint32_t coins = me().numCoins();
            wait(secondsAfterTheRound);
            kill();
            enterLobby();
            EXPECT_EQ(me().numCoins(), coins + 200) << group << secondsAfterTheRound;
            EXPECT_GT(me().level(), 1U);
            EXPECT_EQ(me().gameCount(), 3U);
        }
    }
}

TEST_F(RoundRewardsTest, TheTenthAdventureLevelEarnsItsAchievementAtOnce) {
    // Nine levels are already played, so the round that follows is the tenth.
    enterLobby([] { me().stats2.byCurrentLanguage().find(PuzzleMode::adventure).numPlayed = 9; });
    startRound(PuzzleMode::adventure);
    finishRound();
    waitFor("PopupGameResultAdventure");
    // The achievement is complete by the time the result shows; its toast may come later, hence
    // the separate wait.
    EXPECT_TRUE(std::ranges::find(me().milestones2, "adventure-10", &Milestone::key)->completed());
    waitUntil([this] { return seesText("Complete 10 Adventure levels"); }, "the toast");
}

TEST_F(RoundRewardsTest, GroupGShowsOnlyTheGameLevelAndWaitsForThePlayer) {
    options.platform.remoteOverrides = {{"UILayoutTestv1", "GroupG"}};
    // In this layout the level follows the number of games: 6 give level 2, and the round below
    // makes it 7 and level 3. The level from experience rises too but gets no frame.
    enterLobby([] { me().gameCount(6); });
    EXPECT_EQ(textOf("levelBar/levelText"), "Level 2");
    startRound(PuzzleMode::classic);
    me().addXP(1000);
    finishRound();
    // Longer than the ordinary level-up frame stays, to show that this one closes only on the tap
    // and holds back the result until then.
    wait(10);
    EXPECT_EQ(textOf("LevelUpGroupG/levelCount"), "Level 3");
    EXPECT_FALSE(drive::dialogName());
    tap("continueButton");
    EXPECT_TRUE(drive::dialogName());
    EXPECT_FALSE(see("LevelUp/txtLevel"));
}

}  // namespace
