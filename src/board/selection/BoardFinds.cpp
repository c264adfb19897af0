// What a found word does on the board, whoever found it.
#include "board/Board.h"
#include "board/BoardScreen.h"
#include "board/lines/Image3Slices.h"
#include "core/Hierarchy.h"
#include "core/look/Sfx.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "puzzle/Puzzle.h"

namespace {

// Carries a find through to its effects: the line, the marked cells, the round, the word list. A
// traced word comes in at acceptSelection and a word marked without a trace at markWordFound; both
// go on to reportFind, unless a mosaic trace lies off the word's own cells. markLines and
// markOutOfOrder show a find without reporting it to the round. These paths meet in wordFoundSync,
// which does the upkeep of the mode. lineAccum.color is shared state, so it has to be right before
// a line is applied.
constexpr float kUncoverSeconds = 0.5f;
constexpr float kUncoverShrink = 0.6f;
constexpr float kRevealLineSeconds = 0.2f;
constexpr float kDevLineAlpha = 0.16f;

}  // namespace

void Board::acceptSelection(int wordIndex, Ivec2 beg) {
    Word& word = wordAt(wordIndex);
    const Ivec2 end = charAccum.lastCell();
    wordFoundThisRound = true;
    charAccum.pushCompareSaved();
    bs.cells.wordScroll(word.upper(), lineAccum.color, getCell(end).txt->node());
    bs.cells.wordTrainEnd(true, charAccum.trace().str);
    // Mosaic matches a word by its spelling wherever it is traced, so the place has to be checked
    // here before the find counts.
    if (mode() == PuzzleMode::mosaic && !charAccum.trace().liesOn(*word.item)) {
        WrongWordFoundForMosaicMode(wordIndex, beg, end);
    } else {
        wordFoundLoop(wordIndex, beg, end);
    }
}

void Board::wordFoundLoop(int wordIndex, Ivec2 beg, Ivec2 end) {
    hierarchy().sfx->wordFound(true);
    lineAccum.pushCheckpoint(cellIndexToScreenPoint(beg), cellIndexToScreenPoint(end), true);
    const std::vector<Image3Slices*> capsules = lineAccum.apply();
    charAccum.applyFinish(Cell::Mark);
    if (mode() == PuzzleMode::reveal) {
        // The capsules are captured by value because the callback runs after this method has
        // returned. In reveal the line shows for only 0.2 seconds, while the tiles of the word
        // fall away.
        after(kRevealLineSeconds, [capsules] {
            for (Image3Slices* capsule : capsules) capsule->setActive(false);
        });
    }
    // A straight word is fully described by its two ends; a bending one needs every cell in order.
    reportFind(wordIndex, bends() ? charAccum.cells() : std::vector{beg, end});
}

void Board::reportFind(int wordIndex, const std::vector<Ivec2>& points) {
    const Word& word = wordAt(wordIndex);
    // The round may end on this find and the board be handed the next one.
    const std::shared_ptr<Puzzle> round = puzzle;
    const RoundMove move = round->onLocalMove(wordIndex, word.indexBeforeShuffle, points);
    wordFoundSync(wordIndex);
    // The copy in round keeps the old puzzle alive, so the comparison is reliable even if the
    // board has let go of it. When the board has moved on, the old round's move is not shown on
    // the new one.
    if (puzzle == round) showMove(move);
}

void Board::wordFoundSync(int wordIndex) {
    Word& word = wordAt(wordIndex);
    clearHintLines(word);
    if (mode() == PuzzleMode::reveal) uncoverCells(word);
    if (mode() == PuzzleMode::mosaic) ResetFalseFoundWord(word);

    // In modes that ask for one specific word the list text is left alone. A new target is picked
    // only when the word found is the current one.
    if (!puzzle->spec->logic->findSpecificWord) {
        wordFoundUpdateText(word);
    } else if (wordIndex == idxWordMarathon) {
        pickMarathonWordIndex();
    }
}

void Board::markCells(const Word& word) {
    for (const Ivec2 cell : word.item->path()) highlight(cell, Cell::Mark);
}

void Board::uncoverCells(const Word& word) {
    for (const Ivec2 index : word.item->path()) {
        Cell& cell = getCell(index);
        cell.state = Cell::Found;
        Node& tile = *cell.tile->node().parent();
        const auto fall = [&tile](float k) {
            // The easing is linear, so these formulas alone shape the fall. The scale drops slowly
            // at first: 1 - 0.6 * 0.25 = 0.85 at k = 0.5, then 0.4 at k = 1.
            tile.setAlpha(1 - Ext::fifth(k));
            tile.setScale(1 - kUncoverShrink * k * k);
        };
        engine::tween::run(tile, kUncoverSeconds, fall).ease(engine::Curve::linear).onComplete(tile, [&tile] {
            tile.setActive(false);
        });
    }
}

void Board::markLines(int wordIndex, const std::vector<Ivec2>& points) {
    const Word& word = wordAt(wordIndex);
    lineAccum.color = moveColor();
    // Without points, the line follows the word's own.
    lineAccum.applyLines(screenPoints(points.empty() ? word.item->points : points));
    markCells(word);
    wordFoundSync(wordIndex);
}

void Board::markOutOfOrder(int wordIndex, Ivec2 p0, Ivec2 p1) {
    const Word& word = wordAt(wordIndex);
    // The colour is only borrowed: it is put back once the line is drawn, so a selection that
    // relies on it is not recoloured.
    const Color local = std::exchange(lineAccum.color, moveColor(false));
    lineAccum.applyOutOfOrder(cellIndexToScreenPoint(p0), cellIndexToScreenPoint(p1));
    markCells(word);
    wordFoundSync(wordIndex);
    lineAccum.color = local;
}

void Board::markWordFound(int wordIndex) {
    const Word& word = wordAt(wordIndex);
    // Any selection under way is dropped first, before the shared line colour is overwritten
    // below.
    cancelSelection();
    hierarchy().sfx->wordFound(true);
    lineAccum.color = mode() == PuzzleMode::mosaic ? mosaicColor(wordIndex) : moveColor();
    // No line in reveal, where wordFoundSync uncovers the word's cells instead.
    if (mode() != PuzzleMode::reveal) lineAccum.applyLines(screenPoints(word.item->points));
    markCells(word);
    Util::log(word.upper());
    reportFind(wordIndex, word.item->points);
}

void Board::devOnlyAutocomplete(float /*delay*/) {
    // Each find can end the round, so the puzzle and shouldUpdate are tested again, and the open
    // word is searched for afresh, on every pass.
    while (puzzle && shouldUpdate) {
        const auto open = std::ranges::find_if(words, [this](const Word& word) { return !isFound(word); });
        if (open == words.end()) return;
        // A current marathon target goes before the first open word; -1 means that there is none.
        markWordFound(idxWordMarathon != -1 ? idxWordMarathon : static_cast<int>(open - words.begin()));
    }
}

void Board::devOnlyToggleWords() {
    const Color kept = std::exchange(lineAccum.color, Color::black().withAlpha(kDevLineAlpha));
    for (Word& word : words) {
        if (word.devShowLine) {
            // Clearing the pointer while hiding the line makes the next call draw it again, so
            // each word toggles on its own.
            std::exchange(word.devShowLine, nullptr)->setActive(false);
        } else {
            word.devShowLine = &lineAccum.applyOutOfOrder(cellIndexToScreenPoint(word.item->p0()),
                                                          cellIndexToScreenPoint(word.item->p1()));
        }
    }
    lineAccum.color = kept;
}
