// Rounds on the real board, started without the menus that lead to it.
#include <gmock/gmock.h>

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "puzzle/I18n.h"
#include "puzzle/Logic.h"
#include "puzzle/Puzzle.h"
#include "support/GameTest.h"
#include "support/HttpListener.h"

namespace {

// Starts the game once per test, clears the way to the lobby and then puts rounds straight onto
// the board. Tests drive the board or the puzzle directly and read the results from the user's
// statistics, coins and the saved round of each mode.
class PuzzleTest : public GameTest {
protected:
    static constexpr std::uint32_t kCoins = 1000;

    void SetUp() override {
        launch();
        // Intro and tutorials are marked as done before the game has started, so that none of them
        // opens over a test round.
        me().introShown(true);
        me().isClassicTutorialCompleted(true);
        me().numCoins(kCoins);
        for (const PuzzleMode mode : kPuzzleModes) Prefs::tutorialComplete(option(mode).key);
        waitUntil([] { return MonoBehave::main().isGameStarted(); }, "the start of the game");
        // Lets the frames that open after the start appear, then the loop below closes them until
        // only the lobby is left.
        wait(4);
        while (FrameBase::numFrames > 1) FrameBase::frameHideWithoutAnim();
    }

    static FatUser& me() { return *MonoBehave::main().me; }
    static Board& board() { return *MonoBehave::hierarchy().board; }
    static PuzzleOption& option(PuzzleMode mode) { return *MonoBehave::hierarchy().logic->puzzleSpecByMode(mode); }
    static PuzzleSourcePtr animals() { return MonoBehave::main().i18n->now->subCatByType("ANIMALS"); }
    static Stats2::ByGameType& statsOf(PuzzleMode mode) { return me().stats2.byCurrentLanguage().find(mode); }

    // Hands a round to the board. The owner is set first, so that an end is booked however early
    // it comes. If the board is already on top it is only told to show itself again, since pushing
    // it twice would stack it on itself. The argument has been moved from, so the reference comes
    // from the board; take a new one after each play or resume.
    static Puzzle& play(std::shared_ptr<Puzzle> puzzle) {
        puzzle->onEnded = Main::roundOwner();
        board().puzzle = std::move(puzzle);
        if (board().isFrameTop()) {
            board().onAsFramePush(false);
        } else {
            FrameBase::framePush(board(), true);
        }
        return *board().puzzle;
    }

    // Every round is medium, which the lookups by Difficulty::medium in the statistics rely on.
    static Puzzle& play(PuzzleMode mode, PuzzleSourcePtr words = animals()) {
        return play(std::make_shared<Puzzle>(Difficulty::medium, std::move(words), option(mode), 7));
    }

    /// As the lobby does it: the save leaves the store.
    static Puzzle& resume(PuzzleMode mode) {
        // The text must be read before the store is emptied. A save found there later is then
        // proof that the resumed round wrote it again.
        const std::string saved = option(mode).datPersistent().value();
        option(mode).datPersistent("");
        return play(Puzzle::resume(saved, option(mode)));
    }

    // Marks the first open word each time. The search has no upper end, so at least count words
    // must still be open.
    static void findWords(int count) {
        for (int i = 0; i < count; ++i) {
            int word = 0;
            while (!board().isAvailable(word)) ++word;
            board().markWordFound(word);
        }
    }
};

TEST_F(PuzzleTest, AResumedRoundIsSavedAgainAndBookedWhole) {
    const int numWords = play(PuzzleMode::classic).numWordsMax();
    wait(3);
    findWords(2);
    Puzzle& resumed = resume(PuzzleMode::classic);
    EXPECT_NE(option(PuzzleMode::classic).datPersistent(), "");
    // The three seconds before the save count on in the resumed round.
    EXPECT_NEAR(resumed.millisElapsed(), 3000, 50);

    // Two words were found before the save, so these complete the list. The win must book all of
    // them, not just those found since, and erase the save.
    findWords(numWords - 2);
    EXPECT_EQ(resumed.scoreLocal(), numWords);
    const Stats2::Slot& booked = statsOf(PuzzleMode::classic).find("ANIMALS").find(Difficulty::medium);
    EXPECT_EQ(booked.numWins, 1U);
    EXPECT_EQ(booked.numWordsFound, static_cast<std::uint32_t>(numWords));
    EXPECT_EQ(option(PuzzleMode::classic).datPersistent(), "");
}

TEST_F(PuzzleTest, AResumedBlitzKeepsItsSecondsAndIsLostOnce) {
    play(PuzzleMode::blitz);
    findWords(2);
    wait(70);
    findWords(1);
    Puzzle& resumed = resume(PuzzleMode::blitz);
    int endings = 0;
    resumed.onEnded = Main::roundOwner([&](const RoundOutcome& outcome) { endings += outcome.isWin ? 0 : 1; });
    // Seventy seconds passed before the save, so the round is at 89 here and must still run; at
    // 90.1 it is over.
    wait(19);
    EXPECT_FALSE(resumed.ignoreInputs);
    wait(1.1);
    EXPECT_TRUE(resumed.ignoreInputs);
    // The round has ended, so neither this move nor the claimed win may change anything: one loss,
    // three words and one played round remain.
    resumed.onLocalMove(resumed.numWordsMax() - 1, 0, {});
    resumed.endOfRound(true);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(resumed.numWordsFound(), 3);
    EXPECT_EQ(statsOf(PuzzleMode::blitz).numPlayed, 1U);
}

TEST_F(PuzzleTest, EveryEndIsBookedAndTheOwnerGoesOnOnce) {
    Puzzle& round = play(PuzzleMode::classic);
    int next = 0;
    // A win adds 1 and a loss 10, so a total of 1 proves a single call, and that it was for the
    // win.
    round.onEnded = Main::roundOwner([&](const RoundOutcome& outcome) { next += outcome.isWin ? 1 : 10; });
    round.endOfRound(true);
    // This second end of the same round is ignored. After the restart a new round begins, and its
    // loss is booked as the second one played, but the owner is not called again.
    round.endOfRound(false);
    round.onRestartShuffled(3);
    round.endOfRound(false);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(statsOf(PuzzleMode::classic).numPlayed, 2U);
    EXPECT_EQ(statsOf(PuzzleMode::classic).numWins, 1U);
}

TEST_F(PuzzleTest, AResumedMarathonAsksForAWordThatIsLeft) {
    const int numWords = play(PuzzleMode::marathon).numWordsMax();
    findWords(numWords - 2);
    wait(30);
    findWords(1);
    // A marathon times each word, so the find after 30 seconds has set the clock back to zero, and
    // the save keeps that.
    EXPECT_EQ(resume(PuzzleMode::marathon).millisElapsed(), 0);
    // Only one word is left, and the resumed board must ask for it rather than for one found
    // earlier.
    EXPECT_FALSE(board().isFound(board().words.at(static_cast<std::size_t>(board().idxWordMarathon))));
}

TEST_F(PuzzleTest, ANewGridStartsAfresh) {
    play(PuzzleMode::classic);
    findWords(1);
    wait(2);
    board().bs.cells.useHint();
    Puzzle& puzzle = resume(PuzzleMode::classic);
    // The hint survives the resume, so the zero after the restart below comes from the restart and
    // not from a lost save.
    EXPECT_EQ(puzzle.state.numHintsUsed, 1);
    puzzle.onRestartShuffled(8);
    EXPECT_EQ(puzzle.millisElapsed(), 0);
    EXPECT_EQ(puzzle.state.hintWordIndex, 0);
    EXPECT_EQ(puzzle.state.numHintsUsed, 0);
    EXPECT_EQ(puzzle.scoreLocal(), 0);
}

TEST_F(PuzzleTest, ASaveThatDoesNotFitItsModeIsDiscarded) {
    play(PuzzleMode::classic);
    findWords(1);
    // One save is sound but belongs to classic, the other is broken JSON. Both give no round, and
    // the store is emptied so that the same save is not offered again.
    for (const std::string& saved : {option(PuzzleMode::classic).datPersistent().value(), std::string("{")}) {
        option(PuzzleMode::story).datPersistent(saved);
        EXPECT_FALSE(Puzzle::resume(saved, option(PuzzleMode::story)));
        EXPECT_EQ(option(PuzzleMode::story).datPersistent(), "");
    }
}

TEST_F(PuzzleTest, RevealPlaysMixedWordsAndLeavesItsCategoryAlone) {
    const std::vector<std::string> before = animals()->words;
    // The round is given the animals but plays the mixed list. The category object is shared with
    // other rounds, so its words must stay as they were.
    EXPECT_EQ(play(PuzzleMode::reveal).state.cache->subCatType, "MISCELLANEOUS");
    EXPECT_EQ(animals()->words, before);
}

TEST_F(PuzzleTest, AnOpponentScoresEachWordOnce) {
    Puzzle& match = play(PuzzleMode::multiplayer);
    const int score = match.state.cache->solutions[1].score();
    using enum RoundScore::Claim;
    // Only the first claim scores. A repeat and the indices just outside the list, -1 and
    // numWordsMax, count as repeated and leave the progress as it was.
    for (const auto& [word, claim] :
         {std::pair{1, first}, {1, repeated}, {-1, repeated}, {match.numWordsMax(), repeated}}) {
        SCOPED_TRACE(word);
        // The coordinates lie far off the grid, yet the word is still scored by its index.
        const RoundMove move = match.onRemoteMove(word, {-50, 3}, {900, 900});
        EXPECT_EQ(move.claim, claim);
        EXPECT_EQ(move.points, claim == first ? score : 0);
        EXPECT_EQ(move.progress.found, 1);
        EXPECT_EQ(move.progress.scoreOther, score);
        EXPECT_FALSE(move.ended);
    }
    EXPECT_EQ(match.scoreOther(), score);
    EXPECT_EQ(match.numWordsFound(), 1);
    EXPECT_EQ(option(PuzzleMode::multiplayer).datPersistent(), "");
}

TEST_F(PuzzleTest, AFindTellsWhatItDidToTheRound) {
    Puzzle& round = play(PuzzleMode::classic);
    // Set on the specification of the mode, which the round reads when it adds time for a word.
    round.spec->logic->millisBonusForWord = 3000;
    findWords(round.numWordsMax() - 1);
    int open = 0;
    while (!board().isAvailable(open)) ++open;
    const Board::Word& word = board().words.at(static_cast<std::size_t>(open));

    // The move names both the place on the board and the index before shuffling, as the board may
    // show the words in another order than the puzzle stores them.
    const RoundMove last = round.onLocalMove(open, word.indexBeforeShuffle, word.item->points);
    EXPECT_EQ(last.claim, RoundScore::Claim::first);
    EXPECT_EQ(last.points, word.score());
    EXPECT_EQ(last.millisBonus, 3000);
    EXPECT_EQ(last.progress.found, round.numWordsMax());
    EXPECT_EQ(last.progress.total, round.numWordsMax());
    EXPECT_TRUE(last.ended);

    // The same move after the end counts for nothing, but still reports the full progress.
    const RoundMove late = round.onLocalMove(open, word.indexBeforeShuffle, word.item->points);
    EXPECT_FALSE(late.counts());
    EXPECT_EQ(late.points, 0);
    EXPECT_EQ(late.progress.found, round.numWordsMax());
}

TEST_F(PuzzleTest, HintsTakeWhatTheButtonShows) {
    const auto mosaic =
        PuzzleGen::gen(false, 1, "ANIMALS", "X", animals()->words, {5, 5}, PuzzleMode::mosaic, 100, true);
    play(std::make_shared<Puzzle>(mosaic.value(), option(PuzzleMode::mosaic), false));
    board().bs.cells.useHint();
    EXPECT_EQ(board().words[0].item->numHints, 2);
    board().bs.cells.useHint();
    board().bs.cells.useHint();
    // The first hint is free, the second costs 20 and the third 40, which leaves 940.
    EXPECT_EQ(me().numCoins(), kCoins - 0 - 20 - 40);

    me().numCoins(kCoins);
    MonoBehave::main().AbTest->checkHintSystem(true);
    MonoBehave::main().AbTest->checkHintCost(70);
    play(PuzzleMode::marathon);
    board().puzzle->isDaily = true;
    // The board is already showing, so it is pushed again to take up the daily flag set just
    // above.
    board().onAsFramePush(false);
    board().bs.cells.useHint();
    EXPECT_EQ(me().numCoins(), kCoins - 70);
    // Three hints in the mosaic and one here; the count runs across modes.
    EXPECT_EQ(me().stats2.numHintsUsed, 4U);
}

TEST_F(PuzzleTest, AHintReportsWhatWasPaid) {
    const HttpListener reports;
    engine::platform().settings().set("prefixRootCAT", reports.url());
    // The cost is set without turning on checkHintSystem, and the report must name the 50 coins
    // that were taken and the 950 left of 1000, not 70.
    MonoBehave::main().AbTest->checkHintCost(70);
    play(PuzzleMode::classic);
    board().bs.cells.useHint();
    waitUntil([&] { return !reports.requests().empty(); }, "the coin report");
    EXPECT_THAT(reports.requests().front().body,
                testing::HasSubstr(R"("UserCoin":950,"CoinStatu":50,"reason":"Hint")"));
}

TEST_F(PuzzleTest, WithoutAGridThePlayerIsBackInTheLobby) {
    auto impossible = std::make_shared<PuzzleSource>();
    // A word of forty letters fits no board, so generation fails, and the board must close by
    // itself until only the lobby frame remains.
    impossible->words = {std::string(40, 'A')};
    play(PuzzleMode::classic, impossible);
    wait(2);
    EXPECT_EQ(FrameBase::numFrames, 1);
    EXPECT_THAT(driver().takeErrors(), testing::ElementsAre("NO SOLUTIONS FOUND! "));
}

}  // namespace
