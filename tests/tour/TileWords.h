// Reads the words that a screen spells in letters of their own, tile by tile, as its pictures and logos do, and finds
// those that stay English in another language, and letters that are not of its alphabet at all.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/Driver.h"

class TileWords {
public:
    /// From the words of English (its word lists and interface texts) and those of the shown language, and its
    /// alphabet.
    TileWords(const std::set<std::string>& english, const std::set<std::string>& language, const std::string& alphabet);

    /// Each English word that the single letters on show spell along a row, as "the English word LEVEL in the row
    /// REVEAL", and each tile whose letter the alphabet lacks, as "the letter L, which the alphabet lacks".
    std::vector<std::string> find(const std::vector<drive::SeenNode>& seen) const;

    /// The rows of single letters on show, left to right, each group of letters (a picture, a logo) apart.
    static std::vector<std::string> rows(const std::vector<drive::SeenNode>& seen);

private:
    std::set<std::string> englishOnly_;
    /// The shown language's words in capitals: an English word that shares letters with one of them ("BISON" in
    /// "BISONTE") is theirs.
    std::set<std::string> own_;
    /// The shown language's letters in capitals.
    std::u32string alphabet_;
};
