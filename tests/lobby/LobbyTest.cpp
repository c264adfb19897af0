// The lobby's start, its pages and its locks.
#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "lobby/LobbyFixture.h"

namespace {

using LobbyTest = LobbyFixture;

/// Finished rounds at which game level 4 begins.
constexpr std::uint32_t kLevelFour = 12;

// The skipped intro is remembered across launches, while the unfinished tutorial still leads to
// the board. The lobby is not reached in either launch, so the announcement must not be marked as
// shown.
TEST_F(LobbyTest, ANewPlayerSeesThePagerOnceAndTheTutorialUntilItIsDone) {
    launch();
    waitFor("Intro");
    tap("btnSkip");
    waitFor("Board");
    EXPECT_EQ(round()->state.cache->dims, Ivec2(5, 7));

    launch();
    waitFor("Board");
    EXPECT_FALSE(Prefs::hasKey(Conf::whatsNewPopUpShown));
}

TEST_F(LobbyTest, APlayerWithRoundsSkipsBothAndIsToldOfMosaicOnce) {
    launch();
    // One finished round, set while the game is still starting, marks the player as experienced:
    // the intro and the classic tutorial both count as done.
    me().gameCount(1);
    waitFor("PopupWhatsNewMosaic");
    EXPECT_TRUE(me().introShown() && me().isClassicTutorialCompleted());
    tap("PopupWhatsNewMosaic/btnPlay");
    waitFor("PopUpMosaicGame");
    EXPECT_EQ(textOf("txtMode"), "Mosaic");

    launch();
    // A fixed wait, not waitFor, because the point is that nothing comes up over the lobby in that
    // time.
    wait(12);
    EXPECT_EQ(top(), "newLobby");
    EXPECT_EQ(textOf("txtHello"), "Hello!");
}

TEST_F(LobbyTest, TheAnnouncementOffersNoWayIntoALockedMosaic) {
    // The group is part of the launch options, so it is chosen before enterLobby.
    layoutGroup("GroupG");
    // Without the stored mark the announcement is due again.
    enterLobby([] { engine::platform().store().remove(Conf::whatsNewPopUpShown); });
    waitFor("PopupWhatsNewMosaic");
    EXPECT_FALSE(see("PopupWhatsNewMosaic/btnPlay"));
    tap("btnNext");
    EXPECT_EQ(top(), "newLobby");
}

TEST_F(LobbyTest, EveryLayoutGroupLeadsIntoEveryMode) {
    for (const std::string group : {"Baseline", "GroupC", "GroupG"}) {
        layoutGroup(group);
        // GroupG locks modes by level, so the player needs enough rounds behind him to open them
        // all. The other groups are walked through with none.
        enterLobby([&] { me().gameCount(group == "GroupG" ? 100 : 0); });
        EXPECT_EQ(see("Games_Baseline").has_value(), group == "Baseline");
        EXPECT_EQ(see("Daily").has_value(), group != "Baseline");
        EXPECT_EQ(see("levelBar").has_value(), group == "GroupG");

        const std::string cats = "SubCatScreen";
        const std::string level = group == "Baseline" ? "PopupAdventureNew" : "PopupPreGameForProgress";
        // Indexed by the numeric value of PuzzleMode, so the order must follow that enumeration. A
        // mode added without an entry here makes at() throw.
        const std::array<std::string, 12> screens{cats,  cats,  cats,  "MultiplayerScreen", cats,  cats,
                                                  level, level, level, "PopUpMosaicGame",   level, cats};
        for (const PuzzleMode mode : kPuzzleModes) {
            SCOPED_TRACE(group + " " + nameOf(mode));
            openMode(mode);
            EXPECT_EQ(top(), screens.at(static_cast<std::size_t>(mode)));
            EXPECT_EQ(lobby().activeCategory()->mode, mode);
            if (see("btnDismiss")) dismissNotice("WARN#NO-CONNECTION");
            // Pressing back on the lobby itself would bring up the question whether to leave, so
            // it is pressed only when a screen has opened.
            if (top() != "newLobby") back();
        }
    }
}

TEST_F(LobbyTest, ThePlayButtonOpensClassicWhateverWasLookedAtBefore) {
    enterLobby();
    // Looking at zen makes it the last category opened, which the play button must not pick up.
    tap("popularModes/zen");
    tap("btnClose");
    tap("btnPlay");
    EXPECT_EQ(top(), "SubCatScreen");
    EXPECT_EQ(textOf("txtHeaderCategory"), "Classic");
}

TEST_F(LobbyTest, ALockOpensAtItsLevelAndShutsAgainForANewAccount) {
    layoutGroup("GroupG");
    // Eleven rounds are the last count before level 4, so the label still names the level that
    // opens the lock.
    enterLobby([] { me().gameCount(kLevelFour - 1); });
    EXPECT_EQ(textOf("marathon/levelText"), "Level 4");
    EXPECT_FALSE(lobby().find("dailyTabWarningIcon").activeSelf());
    tap("marathon");
    EXPECT_EQ(top(), "newLobby");

    // The count changes while the category screen covers the lobby, so the lobby has to notice it
    // on its return.
    const auto comeBackWith = [this](std::uint32_t rounds) {
        openMode(PuzzleMode::classic);
        wait(1);
        me().gameCount(rounds);
        tap("btnHeaderBack");
    };
    comeBackWith(kLevelFour);
    // The label is still there just after the return and gone four seconds later, because the
    // opening is played in front of the player. The button must then be back at its full scale.
    EXPECT_TRUE(see("marathon/levelText")) << "the lock is seen to open";
    wait(4);
    EXPECT_FALSE(see("marathon/levelText"));
    EXPECT_EQ(lobby().find("lockableModes/marathon/categoryButtonObject").scale(), Vec2(1, 1));
    EXPECT_TRUE(lobby().find("dailyTabWarningIcon").activeSelf());

    // Locks follow the count downwards too, as when a new account starts from zero.
    comeBackWith(0);
    EXPECT_EQ(textOf("marathon/levelText"), "Level 4");
}

TEST_F(LobbyTest, WhatNeedsTheNetworkSaysSoAndChangesNothing) {
    enterLobby();
    for (const char* button : {"btnGlobalBoard", "btnDaily"}) {
        tap(button);
        dismissNotice("WARN#NO-CONNECTION");
    }
    openMode(PuzzleMode::classic);
    tap("tabDaily");
    dismissNotice("WARN#NO-CONNECTION");
    EXPECT_EQ(top(), "SubCatScreen");

    // A second start is needed, since the layout group takes effect at launch.
    layoutGroup("GroupA");
    enterLobby();
    tap("Daily");
    dismissNotice("WARN#NO-CONNECTION");
    // The device now reports a network, but the request behind the button still fails, so the
    // player gets the other message. The last check shows that the lobby's tab has not changed.
    engine::platform().device().forceReachable(true);
    tap("Daily");
    dismissNotice("WARN#Something-went-wrong");
    EXPECT_TRUE(see("btnZen"));
}

TEST_F(LobbyTest, TheHeaderFollowsCoinsAndQuests) {
    // This override takes the global board's button away.
    remote("global_button", "true");
    // The tag in the name has to appear as typed and not be read as markup.
    enterLobby([] { me().name("<b>Ada"); });
    EXPECT_EQ(textOf("txtHello"), "Hello <b>Ada.");
    EXPECT_EQ(textOf("txtQuestCount"), "5");
    EXPECT_FALSE(see("btnGlobalBoard"));

    // Above 2,147,483,647, the largest signed 32-bit number, so a signed amount anywhere on the
    // way to the label would show up as a wrong figure.
    me().numCoins(4'000'000'000);
    Prefs::dailyQuestCount(0);
    wait(0.1);
    EXPECT_EQ(textOf("coinAmount"), "4,000,000,000");
    EXPECT_FALSE(see("txtQuestCount"));

    // With the quests switched off a count leaves the badges as they were.
    MonoBehave::main().AbTest->isActiveDailyQuest = false;
    // A count of 3 would normally bring the badge back; it stays hidden.
    Prefs::dailyQuestCount(3);
    wait(0.1);
    EXPECT_FALSE(see("txtQuestCount"));
}

TEST_F(LobbyTest, TheBackKeyOffersToLeave) {
    enterLobby();
    back();
    tap("btnNo");
    EXPECT_FALSE(driver().quitRequested());
    back();
    tap("btnYes");
    EXPECT_TRUE(driver().quitRequested());
}

TEST_F(LobbyTest, EveryTextFitsInEveryLanguage) {
    enterLobby();
    for (const LangSpec& spec : I18n::langSpecs()) {
        MonoBehave::main().setLanguage(spec.code, false);
        const auto check = [&] { EXPECT_EQ(overflowing(), std::vector<std::string>()) << spec.code; };
        // Each step starts from where the one before it ended, and the last returns to the lobby
        // so that the next language can begin there.
        for (const char* step : {"Games_Baseline", "story", "FABLES", "btnClose", "btnHeaderBack", "challange",
                                 "btnClose", "mosaic", "btnClose", "Home_Baseline", "btnPlay", "btnHeaderBack"}) {
            tap(step);
            // Checked after each tap, so a failure belongs to the screen just opened.
            check();
        }
    }
}

}  // namespace
