// The whole single-player game, offline, as a new player meets it. Everything here is done by taps and swipes; the
// game's objects are only read.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/look/Colors.h"
#include "drive/RoundCommand.h"
#include "lobby/LobbyFixture.h"

namespace {

// The helpers move the player between known places, and the lobby is the usual meeting point:
// playEveryMode, dropFirstLineColour and expectNoConnection all end in backToLobby, so a test can
// chain them. Only the two saw flags are kept here; the player's records are read afresh through
// me() and statsOf.
class NewPlayerJourneyTest : public LobbyFixture {
protected:
    static Colors& colors() { return *MonoBehave::hierarchy().colors; }
    // The key has to belong to one of the player's milestones, because the result of the search is
    // dereferenced at once.
    static bool earned(const char* achievement) {
        return std::ranges::find(me().milestones2, achievement, &Milestone::key)->completed();
    }

    void passOnboarding() {
        launch();
        waitUntil([this] { return see("Loading/txtMain").has_value(); }, "the loading screen");
        waitFor("Intro");
        wait(1);
        // Swipes leftwards, from x 800 to 280, for as long as btnSkip shows. The limit of ten
        // keeps an intro that stops advancing from looping for ever.
        for (int swipes = 0; swipes < 10 && see("btnSkip"); ++swipes) {
            drag({{800, 600}, {540, 600}, {280, 600}});
            wait(1);
        }
        tap("btnLower");
        waitFor("Board");
    }

    /// Finds every word, then waits for the result and notes what is celebrated on the way.
    void winRound() {
        waitUntil([] { return drive::roundCommand()["accepting"] == true; }, "the round");
        finishRound();
        waitUntil(
            [this] {
                // The condition is also the observer: these popups may come and go before the
                // result, so they are looked for at every poll. With |= a sighting survives later
                // polls and later rounds.
                sawLevelUp |= see("LevelUp/txtLevel").has_value();
                sawAchievement |= see("PopupAchievement/txtLower").has_value();
                return drive::dialogName().has_value();
            },
            "the result");
        wait(kRewardSeconds);
    }

    void backToLobby() {
        // Each step removes whatever is on top: the result by its own button, another dialog by
        // its btnClose, a screen by the back key. After four steps the waitFor below decides
        // whether the lobby was reached.
        for (int steps = 0; steps < 4 && top() != "newLobby"; ++steps) {
            if (top() == "PopupGameResult") {
                tap("btnLowerR");
            } else if (drive::dialogName()) {
                // The dialog's name in front picks the button of the topmost dialog, for example
                // PopupColors/btnClose, as several dialogs have a btnClose.
                tap(top() + "/btnClose");
            } else {
                back();
            }
            wait(1.5);
        }
        waitFor("newLobby");
    }

    void playEveryMode() {
        for (const PuzzleMode mode : kPuzzleModes) {
            if (mode == PuzzleMode::multiplayer) continue;
            SCOPED_TRACE(nameOf(mode));
            // Taken before the start, so that the round must count exactly once: 3 played before
            // means 4 afterwards.
            const std::uint32_t before = statsOf(mode).numPlayed;
            startRound(mode);
            winRound();
            backToLobby();
            EXPECT_EQ(statsOf(mode).numPlayed, before + 1);
        }
    }

    void claimQuest() {
        const std::uint32_t coins = me().numCoins();
        openMenu("btnDailyQuest");
        tap("anyMode/btnTake");
        wait(kRewardSeconds);
        EXPECT_EQ(me().numCoins(), coins + 250);
        tap("PopupDailyQuest/btnClose");
        tap("mainMenu/btnClose");
    }

    void dropFirstLineColour() {
        startRound(PuzzleMode::classic);
        // The order matters: the menu leads to the colours, color0 is switched there, and the
        // popup must close before btnMainMenu can leave the unfinished round.
        for (const char* button : {"btnMenu", "btnColors", "color0", "PopupColors/btnClose", "btnMainMenu"}) {
            tap(button);
        }
        wait(1.5);
        backToLobby();
    }

    void openMenu(const std::string& button) {
        // Goes to the home tab first, since the caller may come from another one: readStatistics
        // leaves the statistics tab open.
        tap("Home_Baseline");
        tap("btnSideMenu");
        tap(button);
        wait(1);
    }

    // Expects the settings to be open and leaves them open, so closeSettings has to follow.
    void pickLanguage(const std::string& code) {
        for (const std::string& button : {std::string("optLanguage"), "PopupLanguages/" + code}) tap(button);
        tap("PopupLanguages/btnClose");
    }

    void closeSettings() {
        tap("MainSettings/btnClose");
        tap("mainMenu/btnClose");
    }

    /// Every text of the statistics' overview.
    std::vector<std::string> readStatistics() {
        tap("tabGroup/Stats");
        wait(2);
        std::vector<std::string> texts;
        // Keeps the texts in the order in which look() lists them, so that two readings can be
        // compared as a whole.
        for (const drive::SeenNode& seen : drive::look()) {
            if (!seen.text.empty() && seen.path.find("vscrollMain") != std::string::npos) texts.push_back(seen.text);
        }
        return texts;
    }

    void expectNoConnection(const std::string& button) {
        SCOPED_TRACE(button);
        tap(button);
        dismissNotice("WARN#NO-CONNECTION");
        backToLobby();
    }

    /// Long enough for any reward's coins to land.
    static constexpr double kRewardSeconds = 5;
    bool sawLevelUp = false;
    bool sawAchievement = false;
};

TEST_F(NewPlayerJourneyTest, PlaysEverythingOfflineAndFindsItAllAgain) {
    passOnboarding();
    winRound();
    // The first round ends in a result popup with another name, which backToLobby would not
    // recognise as PopupGameResult.
    tap("PopUpGameResultForTutorial/btnLowerL");
    wait(1.5);
    backToLobby();
    playEveryMode();
    EXPECT_TRUE(sawLevelUp);
    EXPECT_TRUE(sawAchievement);
    claimQuest();
    dropFirstLineColour();

    const std::vector<std::string> statistics = readStatistics();
    EXPECT_THAT(statistics, testing::Contains(std::to_string(me().stats2.byCurrentLanguage().numWordsFound)));
    openMenu("btnSettings");
    for (const char* button : {"optFont", "Lato", "PopupFonts/btnClose"}) tap(button);
    pickLanguage("de");
    closeSettings();

    // The tuple holds copies of the values, so it still has the old standing after the second
    // launch, when me() is read again.
    const std::tuple standing{me().level(), me().xp(), me().numCoins(), me().gameCount()};
    back();
    tap("btnYes");
    EXPECT_EQ(driver().takeErrors(), std::vector<std::string>());

    launch();
    tap("PopupWhatsNewMosaic/btnSkip");
    waitFor("newLobby");
    EXPECT_EQ(std::tuple(me().level(), me().xp(), me().numCoins(), me().gameCount()), standing);
    EXPECT_TRUE(earned("played-10"));
    EXPECT_FALSE(colors().currentColorProfile().enabled.front());
    EXPECT_EQ(textOf("txtQuestCount"), "4");
    openMenu("btnSettings");
    EXPECT_EQ(textOf("MainSettings/txtHeader"), "Einstellungen");
    EXPECT_EQ(textOf("txtPickedFont"), "Lato");
    // Statistics are kept by language.
    pickLanguage("en");
    closeSettings();
    EXPECT_EQ(readStatistics(), statistics);
}

TEST_F(NewPlayerJourneyTest, WhatNeedsTheNetworkSaysSoAndLeadsBack) {
    enterLobby();
    expectNoConnection("btnDaily");
    expectNoConnection("btnGlobalBoard");
    openMode(PuzzleMode::classic);
    expectNoConnection("tabDaily");
    expectNoConnection("gameTypes/multiplayer");

    // The second layout has its daily entry among the tabs, so the lobby is entered again under
    // that group.
    layoutGroup("GroupG");
    enterLobby();
    expectNoConnection("tabGroup/Daily");
    expectNoConnection("btnGlobalBoard");
}

}  // namespace
