/*
 * Describes the board's round as JSON straight from the board's state, without running a frame.
 * Cell centres are given in the pixels that press, move and release take, so a caller can trace a
 * word by following its path.
 */
#include "drive/RoundCommand.h"

#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "drive/Driver.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "puzzle/Puzzle.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

Json describeWord(const Board& board, int index) {
    const Board::Word& word = board.words[static_cast<std::size_t>(index)];
    Json path = Json::array();
    for (const Ivec2 cell : word.item->path()) {
        const Vec2 centre = toPixels(board.cellIndexToScreenPoint(cell));
        path.push_back({centre.x, centre.y});
    }
    return {{"word", word.upper()},
            {"found", board.isFound(word)},
            {"available", board.isAvailable(index)},
            {"path", path}};
}

}  // namespace

Json roundCommand() {
    const Hierarchy* registry = Hierarchy::Instance();
    const Board* board = registry ? registry->board : nullptr;
    // The order matters: each test relies on the ones before it, and the code below reads the
    // puzzle without asking again.
    if (!board || !board->activeInHierarchy() || !board->puzzle || !board->showsRound()) return nullptr;

    Json words = Json::array();
    for (int i = 0; i < static_cast<int>(board->words.size()); ++i) words.push_back(describeWord(*board, i));
    // A board that accepts touches may still lie under something else. Only when a press at its
    // centre would land on the board's own node does `accepting` become true.
    const bool uncovered = engine::scene().input().pressTarget(board->ssBoard.center()) == &board->node();
    return {{"mode", std::string(nameOf(board->puzzle->spec->mode))},
            {"accepting", board->acceptsTouches() && uncovered},
            {"columns", board->cellDims.x},
            {"rows", board->cellDims.y},
            {"cells", board->puzzle->state.cache->cells},
            {"words", words}};
}

}  // namespace drive
