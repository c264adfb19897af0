/*
 * Lays words end to end along one path over the board. PlaceMosaicWords gets the path, has
 * chooseWords pick words whose lengths fit it, and writes them in order, each starting on the cell
 * after the last one's end. An empty path, or a choice that overshoots, leaves nothing listed and
 * the attempt fails.
 */
#include <algorithm>

#include "puzzle/rules/GlobalRandom.h"
#include "puzzle/rules/generator/Placers.h"

namespace generator {
namespace {

constexpr int kChoiceRounds = 51;
constexpr int kFirstWantedLength = 3;

using Words = std::vector<const Candidate*>;

Words::iterator firstOfLength(Words& words, int length) {
    return std::find_if(words.begin(), words.end(), [&](const Candidate* word) { return word->length() == length; });
}

/// Moves a word to the end of the other list and returns its length.
int transfer(Words& from, Words::iterator word, Words& to) {
    // Copied before the erase, which invalidates the iterator.
    to.push_back(*word);
    from.erase(word);
    return to.back()->length();
}

/// Words of rising length whose letters add up to `target`, or to less. None when they overshoot it.
Words chooseWords(const std::vector<Candidate>& words, int target) {
    Words pool;
    // Pointers into `words`, which must outlive the returned list.
    for (const Candidate& word : words) pool.push_back(&word);
    Words chosen;
    int current = 0;
    int wantedLength = kFirstWantedLength;
    for (int round = 0; round < kChoiceRounds && current != target && !pool.empty(); ++round) {
        if (current < target) {
            // A word that closes the gap exactly wins over the rising lengths. With target 12 and
            // one word each of 3, 4 and 5 letters, gaps of 12 and 9 find no match, so 3 and 4 are
            // taken; the gap of 5 is then met.
            auto word = firstOfLength(pool, target - current);
            if (word == pool.end()) {
                word = firstOfLength(pool, wantedLength);
                if (word != pool.end()) ++wantedLength;
            }
            current += transfer(pool, word != pool.end() ? word : pool.begin(), chosen);
        } else {
            auto word = firstOfLength(chosen, current - target);
            // More letters than a positive target means that at least one word is chosen, so there
            // is something to draw from.
            if (word == chosen.end()) word = chosen.begin() + GlobalRandom::draw(0, static_cast<int>(chosen.size()));
            current -= transfer(chosen, word, pool);
        }
    }
    // The rounds may run out on an overshoot, and writing those words would step past the end of
    // the path.
    return current <= target ? chosen : Words{};
}

}  // namespace

bool PlaceMosaicWords(Grid& grid, const std::vector<Candidate>& words, SelfAvoidingWalkPathCreator& paths) {
    const std::vector<Ivec2> path = paths.StartSelfAvoidingWalk();
    if (path.empty()) return false;
    auto cell = path.begin();
    for (const Candidate* word : chooseWords(words, static_cast<int>(path.size()))) {
        const auto first = cell;
        for (const char32_t letter : word->letters) grid[*cell++] = letter;
        grid.list(*word, std::vector(first, cell));
    }
    return grid.numListed() > 0;
}

}  // namespace generator
