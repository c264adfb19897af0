// A word that has to be guessed: a box for each letter, filled by hints or by finding it.
#pragma once

#include <string>
#include <vector>

#include "core/MonoBehave.h"
#include "core/values/MinMax2.h"

class WordListWordByLetter : public MonoBehave {
public:
    /// Builds the boxes, `space` apart, in `mm`, which is measured from the parent's top left corner.
    void make(const std::string& word, const MinMax2& mm, float space);
    /// Colours the boxes of a word that is still to be found.
    void setInk(Color ink);
    void markHint(int nth);
    /// Fills the boxes with `color`, one after another.
    void markFound(Color color);

private:
    struct WordListLetter {
        Image* imgBG;
        Text* txt;
    };

    std::vector<WordListLetter> letters;
    Color colorBG;
    bool found_ = false;
};
