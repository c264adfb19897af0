// The hand-made boards of the first classic round: one for phones and one for tablets in each language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/rules/PuzzleGen.h"

struct CustomBoardItem {
    static constexpr Ivec2 kPhoneDims{5, 7};
    static constexpr Ivec2 kTabletDims{7, 11};

    std::string langCode;
    /// One character a cell, row by row from the bottom.
    std::string boardLetters;
    /// The tutorial demonstrates the first one.
    std::vector<PuzzleGen::Item> wordItems;
    bool isForTablet = false;

    Ivec2 dims() const { return isForTablet ? kTabletDims : kPhoneDims; }
    std::vector<std::string> words() const;
    std::vector<std::string> letters() const;
};

struct CustomPuzzleDB {
    std::vector<CustomBoardItem> CustomBoardItemList;

    /// The first board of this language and device class, or null.
    const CustomBoardItem* GetCustomBoardItemByLanguageCode(std::string_view code, bool isTablet) const;
    bool CanPlayCustomBoard(std::string_view code, bool isTablet) const {
        return GetCustomBoardItemByLanguageCode(code, isTablet) != nullptr;
    }

    // The parts of that board; each is empty when there is no board.
    std::vector<PuzzleGen::Item> GetWordItemsByLanguageCode(std::string_view code, bool isTablet) const;
    std::vector<std::string> GetCustomBoardWords(std::string_view code, bool isTablet) const;
    std::vector<std::string> GetCustomBoardLettersByCode(std::string_view code, bool isTablet) const;
};
