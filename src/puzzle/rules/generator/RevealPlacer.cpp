/*
 * Packs a board with words that share no cells, keeping a list of the cells still empty.
 * PlaceRevealModeWords gives each word a few tries through RevealPacker::tryPlace, which writes
 * the word, looks for walled-in cells and either lists the word or undoes it. The list of empty
 * cells and the grid must change together, since starts come from the one and the checks read the
 * other.
 */
#include <algorithm>

#include "puzzle/rules/GlobalRandom.h"
#include "puzzle/rules/generator/Placers.h"

namespace generator {
namespace {

constexpr int kTriesPerWord = 10;
constexpr std::array<Ivec2, 4> kRevealModeDirections{{{1, 0}, {0, -1}, {0, 1}, {-1, 0}}};

/// Writes words from random empty cells, and takes back those that wall a single cell in.
class RevealPacker {
public:
    explicit RevealPacker(Grid& grid) : grid_(grid) {
        for (int y = 0; y < grid.dims().y; ++y) {
            for (int x = 0; x < grid.dims().x; ++x) emptyCells_.emplace_back(x, y);
        }
    }

    int numEmpty() const { return static_cast<int>(emptyCells_.size()); }

    bool tryPlace(const Candidate& word) {
        // With no empty cell left the old start stays, and it lies on a filled cell. The start is
        // drawn in a statement of its own, which fixes the order of the two draws.
        if (!emptyCells_.empty()) start_ = GlobalRandom::pick(emptyCells_);
        const std::optional<Run> run = grid_.fit(word, start_, GlobalRandom::pick(kRevealModeDirections));
        if (!run || !grid_.writeWord(word, *run, false)) return false;
        // These cells must leave the list before the check: RemoveZenWord appends them all, and
        // any still there would be listed twice.
        std::erase_if(emptyCells_, [this](Ivec2 cell) { return !grid_.isEmpty(cell); });
        if (IsDeadCellCreated(word, *run)) {
            RemoveZenWord(word, *run);
            return false;
        }
        grid_.list(word, *run);
        grid_.countShortWord(word);
        return true;
    }

private:
    bool isFree(Ivec2 cell) const { return grid_.contains(cell) && grid_.isEmpty(cell); }

    bool isDead(Ivec2 cell) const {
        // Cells off the board are not free, so an empty corner is dead once its two neighbours are
        // filled.
        return isFree(cell) && std::none_of(kRevealModeDirections.begin(), kRevealModeDirections.end(),
                                            [&](Ivec2 step) { return isFree(cell + step); });
    }

    // No cell was dead before this word, so only its neighbours can be.
    bool IsDeadCellCreated(const Candidate& word, Run run) const {
        for (int i = 0; i < word.length(); ++i) {
            for (const Ivec2 step : kRevealModeDirections) {
                if (isDead(run.cell(i) + step)) return true;
            }
        }
        return false;
    }

    void RemoveZenWord(const Candidate& word, Run run) {
        for (int i = 0; i < word.length(); ++i) {
            // Clearing is right only because words here never cross; otherwise letters of another
            // word would go too.
            grid_[run.cell(i)] = Grid::CDOT;
            emptyCells_.push_back(run.cell(i));
        }
    }

    Grid& grid_;
    /// Starts are drawn by position in this list, so its order is part of the result.
    std::vector<Ivec2> emptyCells_;
    Ivec2 start_;
};

}  // namespace

bool PlaceRevealModeWords(Grid& grid, const std::vector<Candidate>& words, int attempt) {
    grid.resetShortWords();
    RevealPacker packer(grid);
    for (const Candidate& word : words) {
        if (grid.isListed(word)) continue;
        for (int i = 0; i < kTriesPerWord; ++i) {
            if (packer.tryPlace(word)) break;
        }
    }
    // The bar drops as attempts go on: attempt 1 needs a full board, attempt 5 accepts up to four
    // empty cells.
    return packer.numEmpty() < attempt && grid.numListed() > 0;
}

}  // namespace generator
