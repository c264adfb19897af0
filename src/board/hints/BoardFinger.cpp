// The finger that traces a word: as help after failed drags, and in the tutorials, where the word then counts.
#include <algorithm>

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/look/Sfx.h"
#include "puzzle/Puzzle.h"
#include "puzzle/rules/GlobalRandom.h"

namespace {

// The base and per-letter times add up to the whole trace, which ShowHintWordWithFinger() then
// divides by the number of points. A word of 8 letters with two points gets (8 * 0.25 + 2) / 2 = 2
// seconds for its one stretch.
constexpr float kHelpBaseSeconds = 2;
constexpr float kHelpSecondsPerLetter = 0.25f;
constexpr float kStraightDemoSeconds = 1.5f;
constexpr float kStretchDemoSeconds = 0.7f;

}  // namespace

void Board::moveFinger(Vec2 point) {
    bs.cells.trTutorialFinger.setActive(true);
    bs.cells.trTutorialFinger.setCanvasPosition(point);
}

// Both routines are stopped before the finger is hidden, because a step of either one calls
// moveFinger(), which would switch it on again.
void Board::stopFinger() {
    _hintCorotine.stop();
    demonstration_.stop();
    bs.cells.trTutorialFinger.setActive(false);
}

Routine Board::ShowHintWordWithFinger(int wordIndex) {
    const PuzzleGen::Item& item = *wordAt(wordIndex).item;
    const std::vector<Vec2> points = screenPoints(item.points);
    const float duration = (static_cast<float>(item.length()) * kHelpSecondsPerLetter + kHelpBaseSeconds) /
                           static_cast<float>(points.size());
    for (std::size_t i = 1; i < points.size(); ++i) {
        co_await engine::over(duration, [&](float k) { moveFinger(engine::lerp(points[i - 1], points[i], k)); });
    }
    bs.cells.trTutorialFinger.setActive(false);
}

bool Board::tutDrawLineWithIndex(int wordIndex) {
    stopFinger();
    // Set before the routine starts: a capsule takes the pool's colour at the moment it comes into
    // use.
    lineAccum.color = moveColor();
    demonstration_ = start(corDrawLine(wordIndex, kStraightDemoSeconds));
    return true;
}

int Board::tutDrawLineFreeDraw() {
    // Among words of equal length the first one wins. The list must not be empty, since the result
    // is dereferenced.
    const auto longest = std::ranges::max_element(words, {}, [](const Word& word) { return word.item->length(); });
    const auto wordIndex = static_cast<int>(longest - words.begin());
    stopFinger();
    lineAccum.color = mosaicColor(wordIndex);
    demonstration_ = start(corDrawLine(wordIndex, kStretchDemoSeconds));
    return longest->item->length();
}

int Board::randomWordIndex() const {
    return GlobalRandom::draw(0, wordCount());
}

// Each stretch takes `dur`; a straight word has one.
Routine Board::corDrawLine(int wordIndex, float dur) {
    cancelSelection();
    const std::vector<Vec2> points = screenPoints(wordAt(wordIndex).item->points);
    for (std::size_t i = 1; i < points.size(); ++i) {
        co_await engine::over(dur, [&](float k) {
            const Vec2 tip = engine::lerp(points[i - 1], points[i], k);
            lineAccum.pushTemporary(points[i - 1], tip);
            moveFinger(tip);
        });
        // With three points, the first pass hands over false, which opens a capsule for the next
        // stretch, and the second hands over true, so no spare dot is left at the end. The
        // capsules stay in progress until tutApply() commits or drops them.
        lineAccum.pushCheckpoint(points[i - 1], points[i], i + 1 == points.size());
    }
    bs.cells.trTutorialFinger.setActive(false);
    // The handle is let go before the word is reported, so that a stopFinger() reached from there
    // does not act on this routine, which is still running.
    demonstration_ = {};
    tutApply(wordIndex);
}

void Board::tutApply(int wordIndex) {
    // The word may have been found while the finger was tracing it; the traced capsules are then
    // dropped and nothing is reported a second time.
    if (isFound(wordAt(wordIndex))) return lineAccum.popAll();
    hierarchy().sfx->wordFound(true);
    lineAccum.apply();
    for (const Ivec2 cell : wordAt(wordIndex).item->path()) highlight(cell, Cell::Test);
    reportFind(wordIndex, {});
}
