// Finds a path that visits every cell of a board once, each step to a horizontal or vertical neighbour.
#pragma once

#include <cstddef>
#include <vector>

#include "core/values/Ivec2.h"

namespace generator {

class SelfAvoidingWalkPathCreator {
public:
    explicit SelfAvoidingWalkPathCreator(Ivec2 dims);

    /// Walks from random starts until one covers the board. Empty when none does.
    std::vector<Ivec2> StartSelfAvoidingWalk();

private:
    bool SelfAvoidingWalk(Ivec2 cell);
    bool IsValid(Ivec2 cell);
    std::size_t indexOf(Ivec2 cell) const { return static_cast<std::size_t>(cell.y * dims_.x + cell.x); }

    Ivec2 dims_;
    std::vector<char> visited_;
    /// The walk takes no draws, so a start that failed once is not searched again.
    std::vector<char> failedStarts_;
    std::vector<Ivec2> path_;
    int tryCount_ = 0;
};

}  // namespace generator
