// From the finger to a selection.
#include "board/Board.h"
#include "board/BoardScreen.h"
#include "board/menu/BoardMenu.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Sfx.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Util.h"
#include "engine/anim/Animator.h"
#include "puzzle/Puzzle.h"

namespace {

/// A shorter selection that spells nothing fails in silence.
constexpr int kShortestAudibleMiss = 3;
constexpr int kMissesForFingerHelp = 3;
/// A press on the border itself must survive the rounding on its way from the screen.
constexpr float kBorderTolerance = 0.01f;

}  // namespace

// Asked anew at press, move and release, so a drag can be cut off halfway, for instance when the
// menu opens.
bool Board::acceptsTouches() const {
    return puzzle && !puzzle->ignoreInputs && shouldUpdate && !menu.activeSelf() && !demonstration_.running();
}

// Decides when a word is taken: at release, or as soon as the drag spells it. Bending paths are
// always matched during the drag.
bool Board::matchesAtRelease() const {
    return main().AbTest->checkRemoteFindWord && !bends();
}

bool Board::isAskedFor(int wordIndex) const {
    const Word& word = wordAt(wordIndex);
    return !isFound(word) && !word.hidden && (idxWordMarathon == -1 || idxWordMarathon == wordIndex);
}

int Board::findWordIndex(const Trace& trace) const {
    std::vector<const PuzzleGen::Item*> open;
    open.reserve(words.size());
    // Words not asked for become null instead of being left out, so that a position in `open` is
    // still an index into `words`.
    for (int i = 0; i < wordCount(); ++i) open.push_back(isAskedFor(i) ? wordAt(i).item : nullptr);
    return selection::findWordIndex(trace, open, mode());
}

// Plays the word's path as a drag would. If CAR and CART are both open and share their first
// cells, CAR matches at the third cell, so CART is unavailable unless words are matched at
// release.
bool Board::isAvailable(int wordIndex) const {
    if (!isAskedFor(wordIndex)) return false;
    Trace trace;
    int match = -1;
    for (const Ivec2 cell : wordAt(wordIndex).item->path()) {
        // A shorter word on the way would end the drag.
        if (match != -1 && !matchesAtRelease()) return false;
        trace.push(cell, cache_->at(cell));
        match = findWordIndex(trace);
    }
    return match == wordIndex;
}

void Board::cancelSelection() {
    if (lineAccum.inProgress()) charAccum.applyFinish(Cell::None);
    lineAccum.popAll();
    charAccum.reset();
}

void Board::dragBeg(Vec2 point) {
    if (!acceptsTouches()) return;
    // A release that was refused leaves its selection behind, so it is cleared before a new one
    // begins.
    cancelSelection();
    bs.cells.wordTrain({});
    wordFoundThisRound = false;
    if (!engine::Rect(ssBoard).grown(kBorderTolerance).contains(point)) return;

    const Ivec2 cell = screenPointToCellIndex(point);
    if (mode() == PuzzleMode::mosaic) {
        pressMosaic(cell);
    } else if (!getCell(cell).uncovered()) {
        beginSelection(cell, moveColor());
    }
}

void Board::beginSelection(Ivec2 cell, Color color) {
    charAccum.reset();
    charAccum.push(cell);
    lineAccum.pushInitial(color, cellIndexToScreenPoint(cell));
    bs.cells.wordTrain(charAccum.trace().str);
}

void Board::dragMov(Vec2 point) {
    if (acceptsTouches() && lineAccum.inProgress()) dragAdd(point);
}

// The lambda names the cells that bar the way: marked ones, and for a bending line that may not
// cross itself, those already selected.
SelectionWalk Board::pointFromPoints(Ivec2 anchor, Vec2 finger) {
    const bool mosaic = mode() == PuzzleMode::mosaic;
    const bool avoidsItself = bends() && !puzzle->spec->logic->allowIntersection;
    const Vec2 offset = (finger - cellIndexToScreenPoint(anchor)) / ssCell.y;
    const Gravity direction =
        mosaic ? Util::gravityForMosaicFromDirectionClamped(offset) : Util::gravityFromDirectionClamped(offset);
    return selection::walk(anchor, Util::signFromGravity(direction), offset, cellDims, [&](Ivec2 cell) {
        return (avoidsItself && charAccum.trace().contains(cell)) || getCell(cell).mosaicState == Cell::Mark;
    });
}

void Board::dragAdd(Vec2 point) {
    // A straight line is measured from its first cell and rebuilt each time; a bending one grows
    // from its last cell.
    const Ivec2 anchor = bends() ? charAccum.lastCell() : charAccum.firstCell();
    const SelectionWalk walk = pointFromPoints(anchor, point);
    if (charAccum.size() > 1 && walk.hit == charAccum.prevCell()) {
        // The finger went back along its path.
        charAccum.popOne();
        lineAccum.popOne();
        bs.cells.wordTrain(charAccum.trace().str);
        // The finger may have gone back several cells. Each call drops one, so this ends at the
        // latest when a single cell is left.
        return dragAdd(point);
    }

    const Vec2 from = cellIndexToScreenPoint(anchor);
    const Vec2 tip = from + walk.tip * ssCell;
    if (walk.cell == charAccum.lastCell()) {
        lineAccum.pushTemporary(from, tip);
    } else if (!getCell(walk.cell).uncovered()) {
        dragAccumRange(anchor, walk.cell, tip, !matchesAtRelease());
    }
}

// `end` must lie straight or diagonally from `beg`, or the loop never meets it. From (0,0) to
// (3,0) a straight line pushes four cells, while a bending one pushes three, as it already holds
// `beg`.
void Board::dragAccumRange(Ivec2 beg, Ivec2 end, Vec2 tip, bool matching) {
    const Ivec2 step = Ivec2::Sign(end - beg);
    charAccum.save();
    if (!bends()) charAccum.reset();
    for (Ivec2 cell = bends() ? beg + step : beg;; cell += step) {
        charAccum.push(cell);
        const int wordIndex = matching ? findWordIndex(charAccum.trace()) : -1;
        if (wordIndex != -1) return acceptSelection(wordIndex, beg);
        if (cell == end) break;
    }
    charAccum.pushCompareSaved();
    bs.cells.wordTrain(charAccum.trace().str);

    // Each step of a bending path is a capsule of its own, so that it can be taken back.
    for (; bends() && beg != end; beg += step) {
        lineAccum.pushCheckpoint(cellIndexToScreenPoint(beg), cellIndexToScreenPoint(beg + step), false);
    }
    // After a bending path `beg` has reached `end`, so only the last stretch is temporary; a
    // straight line is temporary from its first cell.
    lineAccum.pushTemporary(cellIndexToScreenPoint(beg), tip);
}

void Board::dragEnd(Vec2 point) {
    if (!acceptsTouches() || !lineAccum.inProgress()) return;
    if (matchesAtRelease()) dragEndCheckWord(point);
    if (wordFoundThisRound) return;

    // The size has to be read before cancelSelection empties the selection. Two cells stay silent,
    // three are heard.
    if (charAccum.size() >= kShortestAudibleMiss) hierarchy().sfx->wordNotFound(false);
    bs.cells.wordTrainEnd(false);
    cancelSelection();
    if (!matchesAtRelease()) onFailedDrag();
}

void Board::dragEndCheckWord(Vec2 point) {
    // Takes in the release point first, as the finger may have moved since the last dragMov. This
    // dragAdd does not match words itself, so a word is accepted only once, below.
    dragAdd(point);
    const int wordIndex = findWordIndex(charAccum.trace());
    if (wordIndex != -1) acceptSelection(wordIndex, charAccum.firstCell());
}

void Board::onFailedDrag() {
    if (mode() == PuzzleMode::marathon || mode() == PuzzleMode::arcade) return;
    ++_incorrectDrawingcountForFingerHelp;
    const bool newToMode = main().me->stats2.byCurrentLanguage().find(mode()).numPlayed == 0;
    // The count is not reset here, so help comes at the third, sixth and ninth miss, as long as no
    // round of this mode has been played in the current language.
    if (newToMode && _incorrectDrawingcountForFingerHelp % kMissesForFingerHelp == 0) {
        if (const int wordIndex = puzzle->FindWordIndexForFingerHelp(); wordIndex != -1) {
            // Stops the previous demonstration, so that two fingers never run at once.
            _hintCorotine.stop();
            _hintCorotine = start(ShowHintWordWithFinger(wordIndex));
        }
    }
    if (mode() == PuzzleMode::reveal) find<engine::Animator>("eventHintAnimation").play();
}
