// What the board shows for a hint that has been bought. Every hint capsule belongs to its word and goes with it.
#include "board/Board.h"
#include "board/BoardScreen.h"
#include "board/lines/Image3Slices.h"
#include "board/words/WordListWord.h"
#include "board/words/WordListWordByLetter.h"
#include "core/util/Util.h"
#include "engine/ui/ScrollView.h"
#include "puzzle/PuzzleTheme.h"
#include "services/Analytics.h"

namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseHold = 0.3f;
constexpr float kBlinkSeconds = 0.4f;
constexpr Color kBlinkColor{0, 1, 0, 1};

}  // namespace

void Board::showHintForWord(Word& word, int at) {
    if (isFound(word)) return;
    if (word.listedFixedWidth) {
        word.listedFixedWidth->markHint(at);
        focusHintedWordOnScrollRect(word.listedFixedWidth->node());
        return;
    }
    // A plain list shows the whole word already, so the letter is pointed out there and on the grid.
    word.hintedLetters = at + 1;
    syncWordText(word);
    drawHint(word, word.hintedLetters);
    if (word.listed && !limitedList_) focusHintedWordOnScrollRect(word.listed->node());
}

void Board::focusHintedWordOnScrollRect(const Node& entry) {
    engine::ScrollView& view = *bs.scroll;
    if (view.maxOffset() <= 0 || Util::contains(view.node(), entry)) return;
    const float fromTop = view.content().canvasRect().max.y - entry.canvasRect().center().y;
    const float centred = fromTop - view.node().size().y / 2;
    view.start(Util::coruVScroll(view, 1 - engine::clamp01(centred / view.maxOffset())));
}

void Board::hintforLine(int wordIndex) {
    Analytics::evNewHintSystem(std::string(nameOf(mode())));
    Word& word = wordAt(wordIndex);
    drawHint(word, word.item->numHints);
    if (word.listed) word.listed->ShowHintOverlay(true);
}

void Board::hintforMosaicLine(int wordIndex) {
    drawLineForMosaic(wordIndex);
    Analytics::evNewHintSystem(std::string(nameOf(mode())));
}

// The next stretch of the word's path, in the word's own colour.
void Board::drawLineForMosaic(int wordIndex) {
    Word& word = wordAt(wordIndex);
    lineAccumForhint.color = mosaicColor(wordIndex);
    drawStretch(lineAccumForhint, word, word.item->numHints);
}

void Board::drawHint(Word& word, int letters) {
    if (bends()) {
        drawLineForFreeDraw(word, letters);
    } else {
        drawLineForHint(word, letters);
    }
    if (letters >= word.item->length()) hintForMarathonNext = false;
}

void Board::drawLineForHint(Word& word, int letters) {
    PuzzleGen::Item& item = *word.item;
    const Vec2 from = cellIndexToScreenPoint(item.p0());
    const Vec2 to = cellIndexToScreenPoint(item.p0() + (letters - 1) * Ivec2::Sign(item.pEnd() - item.p0()));
    if (!std::exchange(item.wordDrawLine, true)) {
        lineAccumForhint.color = theme().colorGradientUpper;
        lineAccumForhint.applyOutOfOrder(from, to);
        item.wordLineIndex = lineAccumForhint.numEnabled();
        item.wordLineList = {item.wordLineIndex - 1};
    }
    Image3Slices& capsule = lineAccumForhint.line(item.wordLineIndex - 1);
    capsule.setOutlined(true);
    lineAccumForhint.realign(capsule, from, to);
    corAnimateLine(capsule);
}

// A pulse that says which capsule the hint grew.
void Board::corAnimateLine(Image3Slices& capsule) {
    engine::tween::scale(capsule.node(), kPulseScale, kPulseSeconds);
    engine::tween::scale(capsule.node(), 1.f, kPulseSeconds).delay(kPulseHold);
}

void Board::drawLineForFreeDraw(Word& word, int letters) {
    drawStretch(lineAccumFreeDraw, word, letters);
    animateFreeDrawLines(word);
}

// All of the word's stretches start over, so that they blink in step.
void Board::animateFreeDrawLines(const Word& word) {
    for (const int index : word.item->wordLineList) {
        Image3Slices& capsule = lineAccumFreeDraw.line(index);
        engine::tween::kill(capsule.node());
        capsule.setColor(Color::white());
        engine::tween::color(capsule, kBlinkColor, kBlinkSeconds).yoyo();
    }
}

// The stretch that ends on the last of `letters`; for the first letter, a dot.
void Board::drawStretch(LineAccum& pool, Word& word, int letters) {
    PuzzleGen::Item& item = *word.item;
    item.wordDrawLine = true;
    item.wordLineList.push_back(pool.numEnabled());
    pool.applyOutOfOrder(cellIndexToScreenPoint(item.p0ForLine(std::max(0, letters - 2))),
                         cellIndexToScreenPoint(item.p0ForLine(letters - 1)));
    item.wordLineIndex = pool.numEnabled();
}

void Board::clearHintLines(Word& word) {
    const LineAccum& pool = bends() && mode() != PuzzleMode::mosaic ? lineAccumFreeDraw : lineAccumForhint;
    for (const int index : word.item->wordLineList) {
        engine::tween::kill(pool.line(index).node());
        pool.line(index).setActive(false);
    }
    word.item->wordLineList.clear();
    word.item->wordDrawLine = false;
}
