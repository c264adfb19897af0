/*
 * Carries a round from the frame's push to its pop. The push hands the board to the puzzle, which
 * must be set by then, and starts it. resetPuzzleState builds words, list and cells from the
 * puzzle's spec and a grid, while resetRoundState clears what the previous round left behind.
 * pauseStart and calculatePauseTime work as a pair that keeps time spent paused off the clock.
 */
#include "board/Board.h"

#include "board/menu/BoardMenu.h"
#include "board/results/DailyResult.h"
#include "board/screen/BoardScreenPortrait.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Sfx.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "multiplayer/BoardMultiplayer.h"
#include "multiplayer/Multiplayer.h"
#include "puzzle/Puzzle.h"

namespace {

/// The round's time at which the pause menu opened.
constexpr const char* kKeyStopTime = "stopTime";

}  // namespace

// The line pools take their parents from `bs`, so it must be declared before them in the class:
// members are initialised in that order, whatever this list says.
Board::Board()
    : bs(attach<BoardScreenPortrait>("screen")),
      menu(attach<BoardMenu>("BoardMenu", *this)),
      lineAccum(bs.cells.trLines),
      lineAccumForhint(bs.cells.trLinesForHint),
      lineAccumFreeDraw(bs.cells.trLinesForHint2) {}

void Board::onCreate() {
    Ext::onClickAdd(bs.header.btnMenu, [this] { menu.load(); });
    for (Button* button : {&btnHint, &btnHintEvent}) {
        Ext::onClickAdd(*button, [this] {
            if (acceptsTouches()) bs.cells.useHint();
        });
    }
    Prefs::onChangedNightMode.add(*this, [this](bool on) { nightMode(on); });
    Prefs::onChangedGridMode.add(*this, [this](bool on) { bs.cells.trGrid.setActive(on); });
}

PuzzleMode Board::mode() const {
    return puzzle->spec->mode;
}

PuzzleTheme& Board::theme() const {
    return *puzzle->spec->themeForBoard;
}

bool Board::bends() const {
    return puzzle->spec->logic->allowBending;
}

void Board::onAsFramePush(bool byPop) {
    // Coming back because a frame above was popped leaves the round as it is; going on would
    // restart it.
    if (byPop) return;
    if (puzzle->isDaily) DailyResult::current().clearRank();
    menu.closeAtOnce();
    bs.setMultiplayer(puzzle->isMultiplayer());
    if (bs.multiplayer) {
        bs.multiplayer->setLocal(main().me.get());
        bs.multiplayer->setOther(&hierarchy().multiplayer->otherPlayer);
        bs.multiplayer->setScoreLocal(puzzle->scoreLocal());
        bs.multiplayer->setScoreOther(puzzle->scoreOther());
    }
    puzzle->showOn(*this);
    puzzle->onRestart(false);
}

void Board::onAsFrameWillPop() {
    stopDelayedCalls();
    cancelTimedCalls();
    ending_ = false;
}

void Board::onDisable() {
    stopFinger();
    cancelSelection();
}

void Board::onUpdate() {
    if (hasBackKey() && !menu.activeSelf()) Util::injectBackButton([this] { menu.load(); });
    if (shouldUpdate) puzzle->update();
}

void Board::resetPuzzleState(std::shared_ptr<PuzzleGen::Cache> cache) {
    stopFinger();
    cancelSelection();
    cells.clear();
    // The words point at solutions inside the old grid, so they go before `cache_` lets go of it.
    words.clear();
    firstLettersIndexes.clear();
    cache_ = std::move(cache);
    idxWordMarathon = -1;
    wallOfText.reset();
    limitedList_ = false;
    nightMode(Prefs::nightMode());

    bs.remoteWordList.setActive(false);
    const PuzzleMode logicMode = puzzle->spec->logicMode();
    makeWords(logicMode == PuzzleMode::marathon || logicMode == PuzzleMode::story);
    if (logicMode == PuzzleMode::story) {
        fitStory(puzzle->subCat ? puzzle->subCat->asStory() : nullptr);
    } else if (logicMode == PuzzleMode::mosaic || logicMode == PuzzleMode::challange) {
        fitChallange();
    } else if (logicMode != PuzzleMode::marathon) {
        // Marathon alone gets no list layout here.
        fitClassic();
    }
    // Picks among the words, so it has to follow makeWords.
    if (puzzle->spec->logic->findSpecificWord) pickMarathonWordIndex();
    populateCells();
    syncNightModeCells();
}

void Board::resetRoundState() {
    hierarchy().sfx->wordFoundReset();
    for (LineAccum* pool : {&lineAccum, &lineAccumForhint, &lineAccumFreeDraw}) pool->clear();
    cancelTimedCalls();
    // Lifted directly, since the timed calls have just been cancelled and none of them can do it
    // any more.
    blockClick.setActive(false);
    shouldUpdate = false;
    ending_ = false;
}

void Board::stopDelayedCalls() {
    shouldUpdate = false;
    stopFinger();
    cancelSelection();
}

bool Board::checkStopTime() const {
    using enum PuzzleMode;
    const PuzzleMode played = mode();
    const bool untimed = played == classic || played == freeDraw || played == arcade || played == mosaic ||
                         played == zen || played == reveal;
    // All three must hold: a classic round may stop its clock if the test allows it, but the same
    // round played as the daily one may not.
    return main().AbTest->checkStopTimer() && untimed && !puzzle->isDaily;
}

void Board::pauseStart() {
    if (!checkStopTime()) return;
    Util::debug("stopped timer");
    Prefs::setInt(kKeyStopTime, puzzle->millisElapsed());
    clockStopped_ = true;
}

void Board::calculatePauseTime() {
    // Reads and clears the flag in one step, so a second call, or one without a pause that stopped
    // the clock, adds nothing.
    if (!std::exchange(clockStopped_, false)) return;
    // If the pause began at 40,000 ms and the clock now reads 55,000, millisStop grows by 15,000.
    puzzle->clock.millisStop += puzzle->millisElapsed() - Prefs::getInt(kKeyStopTime);
    Prefs::setInt(kKeyStopTime, 0);
}

bool Board::showsRound() const {
    // Compares the pointers, not the letters: an equal grid in another object does not count. The
    // first test keeps two null caches from matching.
    return cache_ && puzzle && cache_ == puzzle->state.cache;
}
