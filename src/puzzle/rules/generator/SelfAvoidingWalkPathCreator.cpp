/*
 * Searches for a covering path by depth-first walk with backtracking. StartSelfAvoidingWalk draws
 * a start, clears the shared `visited_`, `path_` and `tryCount_`, and calls the recursive
 * SelfAvoidingWalk, which asks IsValid about each neighbour.
 */
#include "puzzle/rules/generator/SelfAvoidingWalkPathCreator.h"

#include <algorithm>
#include <array>

#include "puzzle/rules/GlobalRandom.h"

namespace generator {
namespace {

constexpr int kStartAttempts = 150;
constexpr int kMaxChecksPerStart = 20000;
constexpr std::array<Ivec2, 4> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

}  // namespace

// `failedStarts_` takes its size from `visited_`, so `visited_` must stay declared before it.
SelfAvoidingWalkPathCreator::SelfAvoidingWalkPathCreator(Ivec2 dims)
    : dims_(dims), visited_(static_cast<std::size_t>(dims.x * dims.y)), failedStarts_(visited_.size()) {}

std::vector<Ivec2> SelfAvoidingWalkPathCreator::StartSelfAvoidingWalk() {
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        const int x = GlobalRandom::draw(1, dims_.x);
        const int y = GlobalRandom::draw(1, dims_.y);
        const Ivec2 start(x, y);
        // Draws begin at 1, so row 0 and column 0 are no starts. A skipped start still uses up an
        // attempt.
        if (!(start < dims_) || failedStarts_[indexOf(start)]) continue;
        std::fill(visited_.begin(), visited_.end(), false);
        path_.clear();
        tryCount_ = 0;
        if (SelfAvoidingWalk(start)) return path_;
        failedStarts_[indexOf(start)] = true;
    }
    return {};
}

bool SelfAvoidingWalkPathCreator::SelfAvoidingWalk(Ivec2 cell) {
    // Once the budget is spent, every further call returns here before marking its cell, and the
    // walk unwinds quickly.
    if (tryCount_ > kMaxChecksPerStart) return false;
    visited_[indexOf(cell)] = true;
    path_.push_back(cell);
    const std::size_t steps = path_.size();
    if (steps == visited_.size()) return true;
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        // The first direction tried turns with the path's length: after one cell it is (0, 1),
        // after two (-1, 0).
        const Ivec2 next = cell + kSteps[(steps + i) % kSteps.size()];
        if (IsValid(next) && SelfAvoidingWalk(next)) return true;
    }
    visited_[indexOf(cell)] = false;
    path_.pop_back();
    return false;
}

bool SelfAvoidingWalkPathCreator::IsValid(Ivec2 cell) {
    ++tryCount_;
    // The bounds come first, as indexOf needs a cell on the board.
    return cell >= Ivec2::zero && cell < dims_ && !visited_[indexOf(cell)];
}

}  // namespace generator
