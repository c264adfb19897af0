/*
 * Works out how far a drag reaches and which open word a trace spells, without changing the board.
 * Trace keeps its cells and both spellings in step, walk turns a finger's offset into a cell and a
 * tip, and findWordIndex compares the spellings, and in some modes the cells, with the open words.
 */
#include "board/selection/SelectionRules.h"

#include <algorithm>

using Item = PuzzleGen::Item;

void Trace::push(Ivec2 cell, const std::string& letter) {
    cells.push_back(cell);
    str += letter;
    // Pushing A and then B gives "AB" in str and "BA" here.
    rev.insert(0, letter);
}

void Trace::pop(const std::string& letter) {
    cells.pop_back();
    // Sizes are in bytes, so a letter of several bytes goes as a whole. It must be the letter
    // pushed last.
    str.resize(str.size() - letter.size());
    rev.erase(0, letter.size());
}

void Trace::clear() {
    cells.clear();
    str.clear();
    rev.clear();
}

bool Trace::contains(Ivec2 cell) const {
    return std::ranges::find(cells, cell) != cells.end();
}

bool Trace::liesOn(const Item& item) const {
    const std::vector<Ivec2> path = item.path();
    return std::ranges::all_of(cells, [&](Ivec2 cell) { return std::ranges::find(path, cell) != path.end(); });
}

namespace selection {
namespace {

template <class Predicate>
int firstOpen(const std::vector<const Item*>& open, Predicate matches) {
    // Null entries are skipped, not removed, so the result still indexes the caller's list.
    const auto found = std::ranges::find_if(open, [&](const Item* item) { return item && matches(*item); });
    return found == open.end() ? -1 : static_cast<int>(found - open.begin());
}

bool follows(const Trace& trace, const Item& item) {
    // The size test keeps std::equal from reading past the item's points.
    return trace.cells.size() <= item.points.size() &&
           std::equal(trace.cells.begin(), trace.cells.end(), item.points.begin());
}

}  // namespace

SelectionWalk walk(Ivec2 anchor, Ivec2 step, engine::Vec2 offset, Ivec2 dims,
                   const std::function<bool(Ivec2)>& blocked) {
    // Counting steps, rather than asking which cell the projection is in, cannot slip past a diagonal's corner.
    const engine::Vec2 direction = step.toVec2();
    // Projects the finger onto the step, measured in steps: offset (3, 1) along (1, 1) gives (3 +
    // 1) / 2 = 2.
    const float along =
        (offset.x * direction.x + offset.y * direction.y) / (direction.x * direction.x + direction.y * direction.y);
    for (int steps = 0;; ++steps) {
        const Ivec2 cell = anchor + step * steps;
        const Ivec2 next = cell + step;
        const auto taken = static_cast<float>(steps);
        if (!(next >= Ivec2::zero && next < dims)) return {cell, direction * taken};
        // The next cell is reached halfway: 1.4 stays on step 1 and 1.5 goes on to step 2. The
        // negated test also stops the loop when a zero step makes along NaN.
        if (!(along >= taken + 0.5f)) return {cell, direction * along};
        if (blocked(next)) return {cell, direction * taken, next};
    }
}

int findWordIndex(const Trace& trace, const std::vector<const Item*>& open, PuzzleMode mode) {
    if (mode == PuzzleMode::mosaic) {
        const int followed = firstOpen(open, [&](const Item& item) { return follows(trace, item); });
        // A trace that follows an open word's path is settled by that word alone: with CAT on the
        // path, CA gives -1 even if CA is a word elsewhere.
        if (followed != -1) return open[static_cast<std::size_t>(followed)]->word == trace.str ? followed : -1;
    }
    const auto spelt = [&](const std::string& text) {
        return firstOpen(open, [&](const Item& item) {
            return item.word == text && (mode != PuzzleMode::reveal || trace.liesOn(item));
        });
    };
    const int forwards = spelt(trace.str);
    return forwards != -1 ? forwards : spelt(trace.rev);
}

}  // namespace selection
