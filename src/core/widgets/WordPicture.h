// A picture made of letters, such as the board of an onboarding page or of a help topic: the words that it shows are
// the current language's own, taken from its word lists, as a board's are, each picture's others, and the other
// letters are consonants of its alphabet, so that they spell no word by chance.
#pragma once

#include <string>

#include "core/MonoBehave.h"

/// On a node with `data-words`: the cells of each word, as indices into the node's letters (its texts in tree order),
/// one word after another, separated by ";": "0 1 2 3; 0 5 10". A text named "sign" is no letter: `data-sign` makes it
/// "word" (the first word), "clue" ("G _ _ _") or "quote" ("… Word …"), or a sign of numbers that the language writes
/// its way: "count 5 8" ("5 / 8"), "score 12 9", "steps 1 2 3", "size 8 10", "time 35" ("00:35"), "bonus 10". Nor is a
/// text with `data-name`, which spells the game's name and reads the same in every language.
class WordPicture : public MonoBehave {
public:
    /// Gives each node under the root that has `data-words` a picture of its own.
    static void attachAll(Node& root);

protected:
    void onEnable() override { fill(); }
    void onLanguageChanged() override;

private:
    void fill();

    /// The language that the letters are in; empty until they are set.
    std::string filledIn_;
};
