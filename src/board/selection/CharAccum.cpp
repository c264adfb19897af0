/*
 * Keeps the trace and the board's highlights in step as cells are pushed and popped.
 */
#include "board/selection/CharAccum.h"

#include "board/Board.h"

void CharAccum::reset() {
    cache.clear();
}

void CharAccum::push(Ivec2 cell) {
    board_.highlight(cell, BoardCell::Test);
    cache.push(cell, board_.getCell(cell).ch);
}

void CharAccum::popOne() {
    // Needs a non-empty trace. The cell is read first, because the pop removes it.
    const Ivec2 cell = lastCell();
    cache.pop(board_.getCell(cell).ch);
    board_.highlight(cell, BoardCell::None);
}

void CharAccum::pushCompareSaved() {
    for (const Ivec2 cell : saved) {
        if (!cache.contains(cell)) board_.highlight(cell, BoardCell::None);
    }
}

void CharAccum::applyFinish(BoardCell::State cmd) {
    for (const Ivec2 cell : cache.cells) board_.highlight(cell, cmd);
}
