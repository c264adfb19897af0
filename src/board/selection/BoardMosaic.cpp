// Mosaic: every word starts on a marked letter, no cell serves two paths, and a word spelt on the wrong cells stays
// on show until it is tapped away.
#include <algorithm>

#include "board/Board.h"
#include "board/lines/Image3Slices.h"
#include "board/words/WordListWordByLetter.h"
#include "core/Hierarchy.h"
#include "core/look/Colors.h"
#include "core/look/Sfx.h"

namespace {

// Runs what is special to mosaic rounds: word colours, dots on first letters, and misplaced words
// that stay on show. pressMosaic clears a misplaced word under the finger and begins a selection
// on an open word's first letter. WrongWordFoundForMosaicMode stores the misplaced cells and lines
// in the Word, and ResetFalseFoundWord removes them. Both end in syncMosaicCells, which rebuilds
// the claims from firstLettersIndexes and the words, so that list must be filled beforehand.
constexpr Color kWrongLetter{1, 0, 0, 1};

bool holds(const std::vector<Ivec2>& cells, Ivec2 cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

}  // namespace

Color Board::mosaicColor(int wordIndex) const {
    const std::vector<Color>& palette = hierarchy().colors->lineColors;
    // Colours repeat when words outnumber them: with five colours, word 7 gets palette[2]. The
    // palette must not be empty.
    return palette[static_cast<std::size_t>(wordIndex) % palette.size()].withAlpha(1);
}

void Board::FillFirstLettersIndexes() {
    firstLettersIndexes.clear();
    // The order is that of words, because the dots take their colours by position in this list.
    for (const Word& word : words) firstLettersIndexes.push_back(word.item->p0());
}

void Board::HighlightFirstLetterOfMosaicLetters() {
    int wordIndex = 0;
    for (const Vec2 point : screenPoints(firstLettersIndexes)) {
        lineAccum.color = mosaicColor(wordIndex++);
        // A line from a point to itself leaves a dot on the letter.
        lineAccum.applyOutOfOrder(point, point);
    }
    syncMosaicCells();
}

void Board::pressMosaic(Ivec2 cell) {
    for (int i = 0; i < wordCount(); ++i) {
        Word& word = wordAt(i);
        if (isFound(word)) continue;
        // A press on either the word's true points or its misplaced cells clears it. The same
        // press can then start the word again below, if it is on the first letter.
        if (word.falseFound && (holds(word.item->points, cell) || holds(word.falseFoundCells, cell))) {
            ResetFalseFoundWord(word);
        }
        if (word.item->p0() == cell) beginSelection(cell, mosaicColor(i));
    }
}

void Board::WrongWordFoundForMosaicMode(int wordIndex, Ivec2 beg, Ivec2 end) {
    Word& word = wordAt(wordIndex);
    // An earlier misplaced trace of this word goes first. Otherwise its lines would be overwritten
    // below and stay on screen, and clearing its cells later would undo the new marks.
    ResetFalseFoundWord(word);
    hierarchy().sfx->WrongWordFound(true);
    lineAccum.pushCheckpoint(cellIndexToScreenPoint(beg), cellIndexToScreenPoint(end), true);
    charAccum.applyFinish(Cell::Mark);

    word.falseFound = true;
    word.falseFoundCells = charAccum.cells();
    word.falseFoundLines = lineAccum.apply();
    // The player has guessed the word, if not its place.
    for (int i = 0; i < word.item->length(); ++i) word.listedFixedWidth->markHint(i);
    syncMosaicCells();
}

void Board::ResetFalseFoundWord(Word& word) {
    for (Image3Slices* capsule : word.falseFoundLines) capsule->setActive(false);
    for (const Ivec2 cell : word.falseFoundCells) highlight(cell, Cell::None);
    word.falseFound = false;
    word.falseFoundLines.clear();
    word.falseFoundCells.clear();
    // Comes last, because the sync claims whatever falseFoundCells still holds.
    syncMosaicCells();
}

// Claims are worked out afresh, so that removing one path never frees a cell that another still holds.
void Board::syncMosaicCells() {
    for (Cell& cell : cells) cell.mosaicState = Cell::None;
    const auto claim = [this](const std::vector<Ivec2>& indices) {
        for (const Ivec2 index : indices) getCell(index).mosaicState = Cell::Mark;
    };
    claim(firstLettersIndexes);
    // A found word claims its points; an open one claims only its misplaced cells, which may be
    // none.
    for (const Word& word : words) claim(isFound(word) ? word.item->points : word.falseFoundCells);
    syncLetterColors();
}

void Board::syncLetterColors() {
    // All letters go back to the clear colour first, so red from a removed trace cannot linger.
    // Red then marks only misplaced cells that are not among the word's own points.
    for (Cell& cell : cells) cell.txt->setColor(cellClearColor);
    for (const Word& word : words) {
        for (const Ivec2 index : word.falseFoundCells) {
            if (!holds(word.item->points, index)) getCell(index).txt->setColor(kWrongLetter);
        }
    }
}
