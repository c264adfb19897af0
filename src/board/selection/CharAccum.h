// The cells under the finger, in order, and the letters that they spell forwards and backwards.
#pragma once

#include <vector>

#include "board/BoardCell.h"
#include "board/selection/SelectionRules.h"

class Board;

class CharAccum {
public:
    explicit CharAccum(Board& board) : board_(board) {}

    const Trace& trace() const { return cache; }
    const std::vector<Ivec2>& cells() const { return cache.cells; }
    int size() const { return static_cast<int>(cache.cells.size()); }
    Ivec2 firstCell() const { return cache.cells.front(); }
    Ivec2 lastCell() const { return cache.cells.back(); }
    Ivec2 prevCell() const { return cache.cells.at(cache.cells.size() - 2); }

    /// Empties the selection and leaves its cells as they are.
    void reset();
    void push(Ivec2 cell);
    void popOne();
    /// Remembers the cells, before the selection is rebuilt.
    void save() { saved = cache.cells; }
    /// Clears the remembered cells that have left the selection.
    void pushCompareSaved();
    /// Highlights every selected cell.
    void applyFinish(BoardCell::State cmd);

private:
    Board& board_;
    Trace cache;
    std::vector<Ivec2> saved;
};
