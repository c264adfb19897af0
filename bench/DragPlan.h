// Where a benchmark's finger drags on a board: it presses on a cell and circles around it, so that the selection is
// rebuilt and changes direction every few frames, and it never spells a word that would end the drag.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "board/Board.h"
#include "puzzle/Puzzle.h"
#include "support/Rounds.h"

/// How far the finger circles from where it pressed, in cells.
inline constexpr int kReachInCells = 4;

/// The cell nearest the middle of the board from which no straight run of up to a finger's reach spells a word that is
/// still to be found: a drag that starts there goes on for as long as it is measured.
inline Ivec2 cellThatSpellsNothing(const Board& board) {
    const PuzzleGen::Cache& grid = *board.puzzle->state.cache;
    const auto spellsNothing = [&](Ivec2 anchor) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                Trace trace;
                trace.push(anchor, grid.at(anchor));
                for (Ivec2 cell = anchor + Ivec2{dx, dy};
                     (dx != 0 || dy != 0) && board.isIndexOnBoard(cell) && trace.cells.size() <= kReachInCells;
                     cell += Ivec2{dx, dy}) {
                    trace.push(cell, grid.at(cell));
                    for (const Board::Word& word : board.words) {
                        if (!board.isFound(word) && (word.upper() == trace.str || word.upper() == trace.rev)) {
                            return false;
                        }
                    }
                }
            }
        }
        return true;
    };
    std::vector<Ivec2> cells;
    for (int x = 0; x < board.cellDims.x; ++x) {
        for (int y = 0; y < board.cellDims.y; ++y) cells.push_back({x, y});
    }
    const auto fromMiddle = [&](Ivec2 cell) {
        const Ivec2 twice = cell * 2 - board.cellDims + Ivec2{1, 1};
        return twice.x * twice.x + twice.y * twice.y;
    };
    std::ranges::sort(cells, {}, fromMiddle);
    for (const Ivec2 cell : cells) {
        if (spellsNothing(cell)) return cell;
    }
    throw std::runtime_error("every cell of the board starts a word");
}

struct DragPlan {
    engine::Vec2 anchor;  ///< In the screen's pixels.
    float reach = 0;

    static DragPlan on(const Board& board) {
        const Ivec2 cell = cellThatSpellsNothing(board);
        const engine::Vec2 anchor = rounds::pixelOf(cell);
        return {anchor, kReachInCells * (rounds::pixelOf(cell + Ivec2{1, 0}) - anchor).length()};
    }
};
