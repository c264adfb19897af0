/*
 * Finds the hand-made board for a language and device class and hands out its parts. The getters
 * share one lookup and return copies, so their results do not depend on the database staying
 * alive.
 */
#include "puzzle/rules/content/CustomPuzzleDB.h"

#include "engine/base/Utf8.h"

std::vector<std::string> CustomBoardItem::words() const {
    std::vector<std::string> result;
    for (const PuzzleGen::Item& item : wordItems) result.push_back(item.word);
    return result;
}

std::vector<std::string> CustomBoardItem::letters() const {
    // Splits by character, not by byte, so a letter such as "É", two bytes long, still fills one
    // cell.
    return engine::utf8::characters(boardLetters);
}

// The result points into the list and is valid only while the list is unchanged.
const CustomBoardItem* CustomPuzzleDB::GetCustomBoardItemByLanguageCode(std::string_view code, bool isTablet) const {
    for (const CustomBoardItem& board : CustomBoardItemList) {
        // Both must match exactly: a tablet does not fall back to the phone board.
        if (board.langCode == code && board.isForTablet == isTablet) return &board;
    }
    return nullptr;
}

std::vector<PuzzleGen::Item> CustomPuzzleDB::GetWordItemsByLanguageCode(std::string_view code, bool isTablet) const {
    const CustomBoardItem* board = GetCustomBoardItemByLanguageCode(code, isTablet);
    return board ? board->wordItems : std::vector<PuzzleGen::Item>();
}

std::vector<std::string> CustomPuzzleDB::GetCustomBoardWords(std::string_view code, bool isTablet) const {
    const CustomBoardItem* board = GetCustomBoardItemByLanguageCode(code, isTablet);
    return board ? board->words() : std::vector<std::string>();
}

std::vector<std::string> CustomPuzzleDB::GetCustomBoardLettersByCode(std::string_view code, bool isTablet) const {
    const CustomBoardItem* board = GetCustomBoardItemByLanguageCode(code, isTablet);
    return board ? board->letters() : std::vector<std::string>();
}
