// A round's life on the board: the pause menu, and the way to its end.
#include "board/BoardTest.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "engine/scene/Scene.h"

namespace {

using enum PuzzleMode;

// Most tests here share one board through rounds::play and reach into it directly, so each starts
// its own round instead of relying on what the last one left.
class BoardRoundTest : public BoardTest {
protected:
    // Leaves 0.2 seconds after the tap, since the callers go straight on to tap a button of the
    // menu or to let time pass behind it.
    void pause() {
        tap("Board/btnMenu");
        wait(0.2);
    }
};

// Ten modes at two difficulties make twenty rounds. Each must reach both ends: the puzzle is
// complete, and the board has begun its ending.
TEST_F(BoardRoundTest, EveryGeneratedRoundCanBeFinished) {
    int seed = 0;
    for (const PuzzleMode mode :
         {classic, story, marathon, freeDraw, blitz, challange, adventure, mosaic, zen, reveal}) {
        // Mosaic is played at easy where the other modes are played at advanced.
        for (const Difficulty difficulty :
             {Difficulty::beginner, mode == mosaic ? Difficulty::easy : Difficulty::advanced}) {
            SCOPED_TRACE(std::string(nameOf(mode)) + " " + nameOf(difficulty));
            // The seed counts up from 1 to 20 across both loops, so a failing combination is
            // played with the same seed on the next run.
            const Puzzle& puzzle = rounds::play(mode, difficulty, ++seed);
            finishRound();
            EXPECT_TRUE(puzzle.isComplete());
            EXPECT_TRUE(board().isEnding());
        }
    }
}

// Two finds and one hint are made first, so that the lines of finds and the lines of hints are
// each seen to return in their own layer.
TEST_F(BoardRoundTest, AKilledRoundComesBackWithItsLinesAndHintsAndCanBeWon) {
    startRound(classic, Difficulty::easy);
    findWord();
    findWord();
    tap("btnHint");
    const Words before = found();

    // Launching again without leaving through the menu is what stands for the killed app; nothing
    // here asks the old round to save itself.
    rounds::launch(*this);
    openMode(classic);
    tap("btnYes");
    waitUntil([] { return board().acceptsTouches(); }, "the saved round");
    // found() goes through the board's words in list order, so this compares which words were
    // found and not the order of finding them.
    EXPECT_EQ(found(), before);
    EXPECT_EQ(capsulesOn(view().trLines), 2);
    EXPECT_EQ(capsulesOn(view().trLinesForHint), 1);
    finishRound();
    EXPECT_EQ(capsulesOn(view().trLinesForHint), 0);
    waitFor("PopupGameResult");
}

// The first back opens the menu and the second closes it. In between, a drag along the real path
// of word 0 must find nothing.
TEST_F(BoardRoundTest, TheMenuKeepsTouchesFromTheBoardAndAnswersTheBackKey) {
    rounds::play(classic);
    back();
    ASSERT_TRUE(see("btnMainMenu"));
    wait(0.2);
    trace(board().words[0].item->path());
    EXPECT_EQ(found(), Words{});
    back();
    wait(0.2);
    EXPECT_TRUE(board().acceptsTouches());
}

// With the switch on, the clock stops for zen, but not for blitz nor for a classic round marked as
// daily.
TEST_F(BoardRoundTest, TheClockStopsInTheMenuOnlyWhereNobodyCompetes) {
    switches().checkStopTimer(true);
    for (const auto& [mode, daily, stops] :
         {std::tuple{zen, false, true}, {blitz, false, false}, {classic, true, false}}) {
        const Puzzle& puzzle = rounds::play(mode);
        board().puzzle->isDaily = daily;
        pause();
        wait(30);
        tap("BoardMenu/btnClose");
        // Thirty seconds pass in the menu, so a running clock is far beyond 2000 ms and a stopped
        // one has counted just the moments around the pause.
        EXPECT_EQ(puzzle.millisElapsed() < 2000, stops) << nameOf(mode);
        EXPECT_EQ(Prefs::getInt("stopTime"), 0);
    }
}

TEST_F(BoardRoundTest, TryAgainAsksOnlyWhenAWordHasBeenFound) {
    const Puzzle& puzzle = rounds::play(classic);
    // A copy is needed: the restart puts new cells behind the same puzzle reference, which is read
    // again below.
    const std::vector<std::string> first = puzzle.state.cache->cells;
    pause();
    tap("btnTryAgain");
    // No dialog is answered before this find, so the first restart must have gone through without
    // a question.
    findWord();
    EXPECT_NE(puzzle.state.cache->cells, first);

    pause();
    tap("btnTryAgain");
    EXPECT_EQ(drive::dialogName(), "PopupYesNo");
    tap("btnYes");
    wait(3);
    EXPECT_EQ(found(), Words{});
    EXPECT_EQ(capsulesOn(view().trLines), 0);
    EXPECT_TRUE(board().acceptsTouches());
}

TEST_F(BoardRoundTest, ADailyStaysDailyUntilItIsReallyLeft) {
    PuzzleOption& option = rounds::option(classic);
    rounds::play(classic);
    // The pointer is kept to compare identity: after No, the board must hold this very puzzle,
    // still marked daily, and not a reloaded one.
    const std::shared_ptr<Puzzle> daily = board().puzzle;
    daily->isDaily = true;
    findWord();
    pause();
    tap("btnMainMenu");
    tap("btnNo");
    EXPECT_EQ(board().puzzle, daily);
    EXPECT_TRUE(board().puzzle->isDaily);

    // The menu is still open after No, so its button is tapped again without another pause().
    tap("btnMainMenu");
    tap("btnYes");
    waitFor("newLobby");
    EXPECT_EQ(option.datPersistent(), "");
}

// Each step must be over 15% larger than the one before, so a size of 20 has to be followed by
// more than 23. The largest may not exceed the width of a cell, which is tightest at 14 columns.
TEST_F(BoardRoundTest, EachStepOfTheFontButtonIsClearlyLargerAndTheWidestLettersStillFit) {
    for (const std::size_t columns : {5U, 10U, 14U}) {
        SCOPED_TRACE(std::to_string(columns) + " columns");
        const std::string row(columns, 'W');
        rounds::play(classic, std::vector<std::string>(columns, row), {{"WWW", 0, 0, 2, 0}});
        std::vector<float> sizes;
        // The size is a preference and can outlast a round, so the button is tapped until the
        // wanted step comes up. After a grid that ended on step 2, it has to wrap round to 0.
        for (int step = 0; step < 3; ++step) {
            while (static_cast<int>(Prefs::boardFontSize()) != step) tap("btnFontSize");
            sizes.push_back(view().trCells.children().front()->getInChildren<Text>()->fontSize());
            EXPECT_THAT(overflowing(), testing::IsEmpty());
        }
        EXPECT_GT(sizes[1], sizes[0] * 1.15f);
        EXPECT_GT(sizes[2], sizes[1] * 1.15f);
        EXPECT_LE(sizes[2], board().ssCell.x);
    }
}

TEST_F(BoardRoundTest, TheCellViewCountsTheWordsFoundAsTheHeaderDoes) {
    rounds::play(classic, {"DOGX", "CATX"}, {{"CAT", 0, 0, 2, 0}, {"DOG", 0, 1, 2, 1}});
    EXPECT_EQ(textOf("txtWordCount"), "0/2");
    trace({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(textOf("txtWordCount"), "1/2");
    EXPECT_EQ(textOf("txtProgress"), "1/2");
}

TEST_F(BoardRoundTest, TimeRunsOutBehindTheMenu) {
    rounds::play(marathon);
    pause();
    wait(37);
    EXPECT_EQ(drive::dialogName(), "PopupGameResult");
    EXPECT_FALSE(see("BoardMenu/btnClose"));
}

// Back is pressed while the level is still to be shown. It may open neither the menu nor a dialog,
// and the result still has to follow.
TEST_F(BoardRoundTest, ALevelReachedIsShownBeforeTheResultAndTheMenuCannotCutIn) {
    rounds::play(classic, Difficulty::advanced);
    const auto level = MonoBehave::main().me->level();
    MonoBehave::main().me->addXP(140, true);
    finishRound();
    ASSERT_GT(MonoBehave::main().me->level(), level);
    driver().back();
    waitUntil([this] { return see("LevelUp/txtLevel").has_value(); }, "the level reached");
    EXPECT_FALSE(see("BoardMenu/btnClose"));
    EXPECT_EQ(drive::dialogName(), std::nullopt);
    waitFor("PopupGameResult");
}

}  // namespace

// A still board is looked at only now and then, so a ticking clock says when its next second is due.
TEST_F(BoardRoundTest, AShownClockForetellsItsNextSecond) {
    // changesWithin() gives the seconds until the scene next changes. After 1.3 seconds about 0.7
    // remain; once those are waited out, a new full second must lie ahead, well over 0.9 of 0.7. A
    // forecast that came too early would leave just a small rest.
    Prefs::showBoardTimer(true);
    for (const PuzzleMode mode : {classic, blitz}) {
        rounds::play(mode);
        wait(1.3);
        const double within = engine::scene().changesWithin();
        EXPECT_GT(within, 0) << nameOf(mode);
        // This one is an ASSERT because the value goes straight into wait(), which must not be
        // given an unbounded time.
        ASSERT_LE(within, 1.001) << nameOf(mode);
        wait(within);
        EXPECT_GT(engine::scene().changesWithin(), 0.9 * within) << nameOf(mode) << ": the second came when foretold";
    }
}
