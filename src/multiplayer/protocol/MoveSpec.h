// One found word, as it is told to the opponent.
#pragma once

#include <string>
#include <string_view>

#include "core/values/Ivec2.h"

/// A received move holds whatever the peer wrote: the round checks word and cells against its board.
struct MoveSpec {
    /// Marks the move that found the last word.
    static constexpr int flagFinishingMove = 1;

    Ivec2 p0;
    Ivec2 p1;
    /// The word's index before the board shuffled the list.
    int word = -1;
    int mask = 0;

    bool isFinishingMove() const { return (mask & flagFinishingMove) != 0; }

    std::string toStr() const;
    void fromStr(std::string_view text);
};
