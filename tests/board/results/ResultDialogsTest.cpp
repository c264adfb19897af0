/*
 * Plays rounds of several modes to their end and checks the result dialog that opens: its texts,
 * the coins it pays and where its buttons lead. A test opens the lobby, enters a mode, ends the
 * round, mostly through winUntil, and then compares the screen with the player's balance or the
 * board's current puzzle. The daily tests restart the round as a daily first and hand ranks to the
 * shared DailyResult themselves, before or after the dialog opens.
 */
#include "board/Board.h"
#include "board/results/DailyResult.h"
#include "core/records/FatUser.h"
#include "core/widgets/BusyIndicator.h"
#include "puzzle/Puzzle.h"
#include "support/RoundTest.h"

namespace {

class ResultDialogsTest : public RoundTest {
protected:
    // Waited before a balance is compared, so that the coins have arrived or, where none are due,
    // have had the same time to show up wrongly.
    static constexpr double kCoinFlight = 6;

    /// The round's achievements may pay too, so the balance is read as the dialog opens.
    std::uint32_t winUntil(const std::string& dialog) {
        finishRound();
        waitFor(dialog);
        // Read before the wait below, so that coins credited while the dialog settles still count
        // as a gain over the returned balance.
        const std::uint32_t coins = me().numCoins();
        wait(0.5);
        return coins;
    }
};

TEST_F(ResultDialogsTest, ALevelShowsWhatItPaysAndNextLevelActsOnce) {
    openLobby();
    enter(PuzzleMode::challange);
    const std::uint32_t before = winUntil("PopupGameResultChallange");
    EXPECT_EQ(textOf("txtComplete"), "Level 1 Completed");
    EXPECT_EQ(textOf("txtCoinsWon"), "+75");
    wait(kCoinFlight);
    EXPECT_EQ(me().numCoins(), before + 75);

    // The position is kept because the button stops being tappable after the first tap. The second
    // tap goes to the bare point, as the second half of a quick double tap would.
    const drive::Vec2 next = see("btnNextLevel")->rect.center();
    tap("btnNextLevel");
    EXPECT_FALSE(see("btnNextLevel")->tappable);
    tapAt(next);
    waitForRound();
    // Holding the pointer keeps this puzzle alive, so a later one cannot get the same address and
    // pass for it. Had the second tap counted too, the board would hold another puzzle after the
    // wait.
    const std::shared_ptr<Puzzle> second = board().puzzle;
    wait(3);
    EXPECT_EQ(board().puzzle, second);
    winUntil("PopupGameResultChallange");
    EXPECT_EQ(textOf("txtComplete"), "Level 2 Completed");
    tap("btnClose");
    waitFor("newLobby");
}

TEST_F(ResultDialogsTest, TheAdventureCountsItsLevelsAndPaysInFullWhenLeftEarly) {
    openLobby();
    enter(PuzzleMode::adventure);
    winUntil("PopupGameResultAdventure");
    tap("btnNextLevel");
    waitForRound();
    // The balance is taken anew for the second level, so only that level's 50 coins are measured.
    const std::uint32_t before = winUntil("PopupGameResultAdventure");
    EXPECT_EQ(textOf("txtComplete"), "Level 2 Completed");
    EXPECT_EQ(textOf("txtCoinsWon"), "+50");
    // Closing without first waiting for kCoinFlight is what makes this an early exit. The full sum
    // must still arrive: 300 coins at the opening end as 350.
    tap("btnClose");
    wait(kCoinFlight);
    EXPECT_EQ(me().numCoins(), before + 50);
}

TEST_F(ResultDialogsTest, ARewardOfThirtyIsNeitherPaidNorShown) {
    openLobby();
    enter(PuzzleMode::zen);
    // Changed on the running puzzle before its round ends. The dialog must then leave out the coin
    // text altogether while it still offers the next level.
    board().puzzle->spec->logic->coinRewardWin = 30;
    const std::uint32_t before = winUntil("PopupGameResultChallange");
    EXPECT_FALSE(see("txtCoinsWon"));
    EXPECT_TRUE(see("btnNextLevel"));
    wait(kCoinFlight);
    EXPECT_EQ(me().numCoins(), before);
}

TEST_F(ResultDialogsTest, ALostLevelPaysNothingAndTryAgainPlaysThatLevelAgain) {
    struct Case {
        const char *layout, *dialog, *button;
    };
    // Both layouts go through the same steps and differ only in the dialog and the button that
    // they use.
    for (const Case& each : {Case{"Baseline", "PopupGameResultChallange", "btnTryAgain"},
                             Case{"GroupG", "PopupGameResultChallangeGroupG", "buttonRight"}}) {
        SCOPED_TRACE(each.layout);
        openLobby(Tutorials::seen, each.layout);
        enter(PuzzleMode::arcade);
        // Kept past the replay, so that the new puzzle can be compared with it and is certain to
        // be a different object.
        const std::shared_ptr<Puzzle> lost = board().puzzle;
        lost->endOfRound(false);
        waitFor(each.dialog);
        wait(0.5);
        EXPECT_EQ(textOf("txtComplete"), "You Lost");
        EXPECT_EQ(textOf(each.button), "Try Again");
        EXPECT_FALSE(see("txtCoinsWon") || see("btnNextLevel") || see("btnMosaic"));
        tap(each.button);
        // Trying again goes through the board info dialog, whose own play button starts the round.
        tap("PopupBoardInfo/btnPlay");
        waitForRound();
        const Puzzle& again = *board().puzzle;
        EXPECT_NE(&again, lost.get());
        EXPECT_EQ(again.mapLevel, lost->mapLevel);
        EXPECT_EQ(again.state.cache->dims, lost->state.cache->dims);
        EXPECT_EQ(again.subCat, lost->subCat);
        EXPECT_EQ(again.spec->logicMode(), lost->spec->logicMode());
    }
}

TEST_F(ResultDialogsTest, AWonRevealGoesOnToItsNextLevel) {
    openLobby();
    enter(PuzzleMode::reveal);
    const std::shared_ptr<Puzzle> first = board().puzzle;
    winUntil("PopupGameResult");
    EXPECT_EQ(textOf("btnLowerL"), "Next Level");
    tap("btnLowerL");
    waitForRound();
    EXPECT_NE(board().puzzle, first);
    EXPECT_EQ(board().puzzle->spec->mode, PuzzleMode::reveal);
    // A reveal won on map level 3 must go on to level 4, not just to any new puzzle of the mode.
    EXPECT_EQ(board().puzzle->mapLevel, first->mapLevel + 1);
}

TEST_F(ResultDialogsTest, AMosaicLeadsBackToAWheelThatSpins) {
    openLobby();
    enter(PuzzleMode::mosaic);
    winUntil("PopupGameResultChallange");
    tap("btnMosaic");
    waitFor("PopUpMosaicGame");
    tap("btnSpin");
    tap("PopUpMosaicGame/btnPlay");
    waitForRound();
}

TEST_F(ResultDialogsTest, AStoryLeadsToTheNextOfItsCategory) {
    openLobby();
    enter(PuzzleMode::story);
    // Taken while the first story is on the board, since the next round replaces the board's
    // puzzle.
    const StoryCategory& category = *board().puzzle->subCat->asStory()->category;
    winUntil("PopupGameResult");
    tap("btnLowerL");
    waitForRound();
    // Index 1 is the category's second story. A category with a single story would make at()
    // throw.
    EXPECT_EQ(board().puzzle->subCat->type, category.stories.at(1).title());
}

class DailyResultTest : public ResultDialogsTest {
protected:
    /// Starts the board's round over as a daily.
    static void restartAsDaily() {
        // Marked before the push, so that the round which the push starts is already a daily.
        board().puzzle->isDaily = true;
        board().onAsFramePush(false);
    }

    // Searches below whichever daily dialog is current, so the same check serves the usual dialog
    // and the one of GroupG.
    static bool spins() { return DailyResult::current().node().getInChildren<BusyIndicator>() != nullptr; }
};

TEST_F(DailyResultTest, WaitsForItsOwnRankAndGivesUpWithADash) {
    openLobby();
    enter(PuzzleMode::classic);
    DailyResult::current().onRank(9, 9, 9);  // Of an earlier daily, whose dialog was closed before it came.
    restartAsDaily();
    winUntil("PopupGameResultDaily");
    // The stale rank of nines must not satisfy this dialog: it still waits for a rank of its own.
    EXPECT_TRUE(spins());
    EXPECT_FALSE(see("txtYourRank"));

    DailyResult::current().onRankFailed();
    wait(0.1);
    EXPECT_FALSE(spins());
    for (const char* field : {"txtYourRank", "txtPlayersTotal", "txtGlobalPoint"}) EXPECT_EQ(textOf(field), "-");
}

TEST_F(DailyResultTest, ShowsARankThatCameBeforeItOpened) {
    openLobby();
    enter(PuzzleMode::classic);
    restartAsDaily();
    // Given after the restart but before the dialog opens, so this rank belongs to the current
    // daily and has to be kept until it can be shown.
    DailyResult::current().onRank(120, 7, 45);
    winUntil("PopupGameResultDaily");
    EXPECT_FALSE(spins());
    EXPECT_EQ(textOf("txtPlayersTotal"), "120");
    EXPECT_EQ(textOf("txtYourRank"), "7");
    EXPECT_EQ(textOf("txtGlobalPoint"), "+ 45 LP");

    tap("btnShare");
    // Gives the upload time to fail. The share button stays disabled even then.
    wait(3);
    EXPECT_FALSE(see("btnShare")->tappable);
    tap("btnLowerR");  // The failed upload has left no spinner in the way.
    waitUntil([] { return !board().activeSelf(); }, "the board to go");
}

TEST_F(DailyResultTest, GroupGHasADialogOfItsOwn) {
    openLobby(Tutorials::seen, "GroupG");
    enter(PuzzleMode::classic);
    restartAsDaily();
    winUntil("PopUpGameResultDailyGroupG");
    EXPECT_TRUE(spins());
    // Here the rank arrives while the dialog is already open and waiting, so it must replace the
    // spinner in place.
    DailyResult::current().onRank(120, 7, 45);
    wait(0.1);
    EXPECT_FALSE(spins());
    EXPECT_EQ(textOf("txtYourRank"), "7");
}

TEST_F(DailyResultTest, ALostDailyOffersNoSecondTryAndIsOver) {
    openLobby();
    enter(PuzzleMode::marathon);
    restartAsDaily();
    // No word is traced, so the round is left to end as a loss.
    wait(36);
    waitFor("PopupGameResult");
    EXPECT_FALSE(see("btnLowerL"));
}

}  // namespace
