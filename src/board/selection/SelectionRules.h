// The rules of selecting, in grid terms: where a dragged finger leads, and which word a trace spells.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/values/Ivec2.h"
#include "puzzle/rules/PuzzleGen.h"

/// Cells in the order traced, and their letters forwards and backwards.
struct Trace {
    std::vector<Ivec2> cells;
    std::string str;
    std::string rev;

    void push(Ivec2 cell, const std::string& letter);
    void pop(const std::string& letter);
    void clear();
    bool contains(Ivec2 cell) const;
    /// Every traced cell is one of the word's own.
    bool liesOn(const PuzzleGen::Item& item) const;
};

/// How far a selection reaches from its anchor.
struct SelectionWalk {
    /// The last cell reached.
    Ivec2 cell;
    /// Where the capsule ends, in cells from the anchor's centre: level with the finger, or on the centre of `cell`
    /// when something is in the way.
    engine::Vec2 tip;
    /// The cell that is in the way, or `Ivec2::err`.
    Ivec2 hit = Ivec2::err;
};

namespace selection {

/// Walks from `anchor` by `step` towards a finger that is `offset` cells from the anchor's centre.
SelectionWalk walk(Ivec2 anchor, Ivec2 step, engine::Vec2 offset, Ivec2 dims,
                   const std::function<bool(Ivec2)>& blocked);

/// The index of the word that `trace` spells, or -1; forwards wins over backwards. A null entry cannot be found.
/// In reveal a word counts only on its own cells. In mosaic it is matched wherever it is spelt (see `Trace::liesOn`),
/// but never on the way along another word's path.
int findWordIndex(const Trace& trace, const std::vector<const PuzzleGen::Item*>& open, PuzzleMode mode);

}  // namespace selection
