/*
 * Holds the letters of a board in the making and the words listed on it. For a straight word,
 * `fit` finds the cells and `writeWord` puts the letters there; listing the word and counting it
 * against the short-word limit are separate calls left to the caller. The bending placer writes
 * cells directly and then lists the word with its whole path. `toPuzzle` fills the gaps last,
 * without changing the grid.
 */
#include "puzzle/rules/generator/Grid.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "puzzle/rules/GlobalRandom.h"

namespace generator {
namespace {

constexpr float kPushInsideChance = 0.8F;
constexpr int kShortWordLength = 3;
/// Once this many three-letter words are written, nothing more is.
constexpr int kMaxShortWords = 12;
/// Words of this length may lie wholly on other words, but not on their own reverse.
constexpr int kReversibleWordLength = 4;

}  // namespace

// Ids index `listed_` directly, so each must be below `numIds`.
Grid::Grid(Ivec2 dims, std::size_t numIds)
    : dims_(dims), data_(static_cast<std::size_t>(dims.x * dims.y), CDOT), listed_(numIds) {}

void Grid::clear() {
    std::fill(data_.begin(), data_.end(), CDOT);
    std::fill(listed_.begin(), listed_.end(), false);
    solutions_.clear();
}

Ivec2 Grid::randomCell() const {
    const int x = GlobalRandom::draw(0, dims_.x);
    const int y = GlobalRandom::draw(0, dims_.y);
    return {x, y};
}

std::optional<Run> Grid::fit(const Candidate& word, Ivec2 start, Ivec2 direction) const {
    const Ivec2 end = start + direction * (word.length() - 1);
    // Only the end is tested, so `start` must already lie inside.
    if (contains(end)) return Run{start, direction};
    if (GlobalRandom::unit() >= kPushInsideChance) return std::nullopt;
    // Shifts the whole word by as much as its end sticks out. On a board 5 wide, a 4-letter word
    // going right from x = 3 ends at 6; the end is clamped to 4, the shift is -2, and the word
    // starts at 1.
    const Ivec2 pushed = start + (Ivec2::Clamp(end, Ivec2::zero, dims_ - 1) - end);
    // A word longer than the board fails here: 6 letters from x = 0 would be pushed to -1.
    if (!contains(pushed)) return std::nullopt;
    return Run{pushed, direction};
}

bool Grid::writeWord(const Candidate& word, Run run, bool mayCross) {
    if (max3xword_ >= kMaxShortWords) return false;
    const int length = word.length();
    int shared = 0;
    // Checks every cell before any is written, so a refusal leaves the grid as it was.
    for (int i = 0; i < length; ++i) {
        const char32_t letter = (*this)[run.cell(i)];
        if (letter == CDOT) continue;
        // Without `mayCross`, even a matching letter is a clash.
        if (!mayCross || letter != word[i]) return false;
        ++shared;
    }
    // Every letter was already there. Three letters are refused, four only if the reverse is
    // listed (STAR over RATS), and longer words are accepted.
    if (shared == length) {
        if (length == kShortWordLength) return false;
        if (length == kReversibleWordLength && isListedBackwards(word)) return false;
    }
    for (int i = 0; i < length; ++i) (*this)[run.cell(i)] = word[i];
    return true;
}

void Grid::countShortWord(const Candidate& word) {
    if (word.length() == kShortWordLength) ++max3xword_;
}

void Grid::list(const Candidate& word, Run run) {
    // A straight word is listed by its two end cells only.
    list(word, std::vector{run.start, run.cell(word.length() - 1)});
}

void Grid::list(const Candidate& word, std::vector<Ivec2> points) {
    solutions_.emplace_back(engine::utf8::encode(word.letters), std::move(points));
    listed_[word.id] = true;
}

std::vector<std::string> Grid::toPuzzle(const std::u32string& alphabet) const {
    std::vector<std::string> cells;
    cells.reserve(data_.size());
    for (const char32_t letter : data_) {
        // Draws anew on each call, so two calls on the same grid can give different boards.
        cells.push_back(engine::utf8::encode(letter == CDOT ? GlobalRandom::pick(alphabet) : letter));
    }
    return cells;
}

bool Grid::isListedBackwards(const Candidate& word) const {
    // Reversed by code point before encoding, since reversing UTF-8 bytes would break longer
    // characters.
    const std::string backwards = engine::utf8::encode(std::u32string(word.letters.rbegin(), word.letters.rend()));
    return std::any_of(solutions_.begin(), solutions_.end(), [&](const auto& item) { return item.word == backwards; });
}

}  // namespace generator
