/*
 * Places straight words by trying random cells and directions until one fits or the tries run out.
 * PlaceWords and PlaceWordsForDaily share placeCrossing, where words may cross and
 * DirectionSchedule supplies the directions. PlaceZenModeWords forbids crossing and draws its
 * directions from a table that opens up with the rounds played. Each reports success once the grid
 * lists at least one word.
 */
#include <algorithm>
#include <limits>

#include "puzzle/rules/GlobalRandom.h"
#include "puzzle/rules/generator/Placers.h"

namespace generator {
namespace {

constexpr int kTriesPerWord = 250;
constexpr int kZenTriesPerWord = 10;
constexpr int kNoCap = std::numeric_limits<int>::max();

struct ListCap {
    int columns;
    int words;
};
// Matched by exact width: 7 columns list up to 16 words, while 6 columns have no cap.
constexpr std::array<ListCap, 4> kListCaps{{{5, 13}, {7, 16}, {9, 20}, {11, 24}}};

// The order matters, because PlaceZenModeWords uses a leading part of this table.
constexpr std::array<Ivec2, 8> kZenModeDirections{
    {{1, 0}, {0, -1}, {1, -1}, {1, 1}, {-1, -1}, {0, 1}, {-1, 0}, {-1, 1}}};
/// Each of these counts of played rounds unlocks one more direction.
constexpr std::array kZenLevelsForDifficulty{0, 11, 21, 31, 41, 51, 61};

/// Takes the directions in turn, without draws: all eight once, then mostly the diagonals, which are harder to fit.
class DirectionSchedule {
public:
    Ivec2 next(int numListed) {
        const Ivec2 direction = dirs[index_];
        // At the end of a pass the count of listed words picks the next one. With 5 listed the
        // indices go on as 1, 2, 3, 4; with 6 listed, as 4, 5, 6, 7. The count is ignored in
        // between.
        if (index_ == last_) {
            const bool upright = numListed % kUprightEvery == 0;
            index_ = upright ? 0 : kFirstDiagonal - 1;
            last_ = upright ? kFirstDiagonal : dirs.size() - 1;
        }
        ++index_;
        return direction;
    }

private:
    static constexpr int kUprightEvery = 5;
    static constexpr std::size_t kFirstDiagonal = 4;

    std::size_t index_ = 0;
    std::size_t last_ = dirs.size() - 1;
};

int listCapFor(int columns) {
    for (const ListCap& cap : kListCaps) {
        if (cap.columns == columns) return cap.words;
    }
    return kNoCap;
}

bool placeCrossing(Grid& grid, const std::vector<Candidate>& words, int listCap, bool limitShortWords) {
    DirectionSchedule schedule;
    for (const Candidate& word : words) {
        if (grid.isListed(word)) continue;
        for (int attempt = 0; attempt < kTriesPerWord; ++attempt) {
            const Ivec2 start = grid.randomCell();
            // The schedule moves on with every try, fitting or not, and carries over from one word
            // to the next.
            const std::optional<Run> run = grid.fit(word, start, schedule.next(grid.numListed()));
            if (!run || !grid.writeWord(word, *run, true)) continue;
            // A word over the cap stays written on the grid but is not listed, so it does not
            // raise numListed either.
            if (grid.numListed() < listCap) grid.list(word, *run);
            if (limitShortWords) grid.countShortWord(word);
            break;
        }
    }
    return grid.numListed() > 0;
}

}  // namespace

bool PlaceWords(Grid& grid, const std::vector<Candidate>& words, bool capped) {
    // The value is not used, but the draw is part of the sequence that every machine follows.
    GlobalRandom::draw(2, 6);
    return placeCrossing(grid, words, capped ? listCapFor(grid.dims().x) : kNoCap, true);
}

bool PlaceWordsForDaily(Grid& grid, const std::vector<Candidate>& words) {
    return placeCrossing(grid, words, kNoCap, false);
}

bool PlaceZenModeWords(Grid& grid, const std::vector<Candidate>& words, int roundsPlayed) {
    // Threshold 0 is met from the start, so a new player has two directions, 11 rounds give three,
    // and 61 give all eight.
    const auto unlocked = std::count_if(kZenLevelsForDifficulty.begin(), kZenLevelsForDifficulty.end(),
                                        [&](int threshold) { return threshold <= roundsPlayed; });
    const int numDirections = static_cast<int>(unlocked) + 1;
    for (const Candidate& word : words) {
        if (grid.isListed(word)) continue;
        for (int attempt = 0; attempt < kZenTriesPerWord; ++attempt) {
            // Cell and direction are drawn in separate statements. As arguments of one call their
            // order would be up to the compiler, and the same seed could give different grids.
            const Ivec2 start = grid.randomCell();
            const Ivec2 direction = kZenModeDirections[static_cast<std::size_t>(GlobalRandom::draw(0, numDirections))];
            const std::optional<Run> run = grid.fit(word, start, direction);
            if (!run || !grid.writeWord(word, *run, false)) continue;
            grid.list(word, *run);
            grid.countShortWord(word);
            break;
        }
    }
    return grid.numListed() > 0;
}

}  // namespace generator
