// One hidden word as the board shows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/values/MinMax2.h"
#include "puzzle/rules/PuzzleGen.h"

class Image3Slices;
class WordListWord;
class WordListWordByLetter;

struct BoardWord {
    /// In the round's grid; never null.
    PuzzleGen::Item* item = nullptr;
    /// Its index among the grid's solutions.
    int indexBeforeShuffle = 0;
    /// As it is shown: in a story, as the text writes it.
    std::string content;
    /// The character of the story at which it starts.
    int offset = 0;

    // Its entry in the word list: a text, letter boxes, or none.
    WordListWord* listed = nullptr;
    WordListWordByLetter* listedFixedWidth = nullptr;
    /// Its place in a limited list, once it has one.
    std::optional<MinMax2> slot;
    /// A limited list has not shown it yet.
    bool hidden = false;
    /// Letters that hints have highlighted in its text.
    int hintedLetters = 0;

    // Mosaic: its letters were traced over these cells, with these capsules, which is not where it lies.
    bool falseFound = false;
    std::vector<Ivec2> falseFoundCells;
    std::vector<Image3Slices*> falseFoundLines;

    Image3Slices* devShowLine = nullptr;

    const std::string& upper() const { return item->word; }
    int score() const { return item->score(); }
    bool hasBonus() const { return item->bonus > 0; }
};
