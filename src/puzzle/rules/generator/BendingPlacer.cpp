#include <algorithm>

#include "puzzle/rules/GlobalRandom.h"
#include "puzzle/rules/generator/Placers.h"

namespace generator {
namespace {

constexpr int kTriesPerWord = 30;
constexpr int kTriesPerStep = 11;
/// A board with fewer rows takes only short words.
constexpr int kRowsForLongWords = 7;
constexpr int kLongestShortWord = 5;

bool accepts(const Grid& grid, Ivec2 cell, char32_t letter) {
    return grid.contains(cell) && (grid.isEmpty(cell) || grid[cell] == letter);
}

/// A neighbour of the path's end. It is tested against the letter just placed; the next letter may still refuse it.
std::optional<Ivec2> drawNextCell(const Grid& grid, const std::vector<Ivec2>& path, char32_t placed) {
    for (int i = 0; i < kTriesPerStep; ++i) {
        const Ivec2 next = path.back() + GlobalRandom::pick(dirs);
        if (accepts(grid, next, placed) && std::find(path.begin(), path.end(), next) == path.end()) return next;
    }
    return std::nullopt;
}

/// Wanders from `cell`, leaving the word's cells in `path`. A refusal leaves the grid as it was.
bool writeWordBending(Grid& grid, const Candidate& word, Ivec2 cell, std::vector<Ivec2>& path) {
    path.clear();
    for (const char32_t letter : word.letters) {
        if (!accepts(grid, cell, letter)) return false;
        path.push_back(cell);
        // The last letter needs a way out too.
        const std::optional<Ivec2> next = drawNextCell(grid, path, letter);
        if (!next) return false;
        cell = *next;
    }
    for (std::size_t i = 0; i < path.size(); ++i) grid[path[i]] = word.letters[i];
    return true;
}

}  // namespace

bool PlaceWordsBending(Grid& grid, const std::vector<Candidate>& words, bool isDaily) {
    const bool shortBoard = !isDaily && grid.dims().y < kRowsForLongWords;
    std::vector<Ivec2> path;
    for (const Candidate& word : words) {
        if (shortBoard && word.length() > kLongestShortWord) continue;
        for (int attempt = 0; attempt < kTriesPerWord; ++attempt) {
            const Ivec2 start = grid.randomCell();
            if (grid.isListed(word) || !writeWordBending(grid, word, start, path)) continue;
            grid.list(word, path);
            break;
        }
    }
    return grid.numListed() > 0;
}

}  // namespace generator
