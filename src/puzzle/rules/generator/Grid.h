// The grid that the placers work on, with the words listed so far.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/rules/PuzzleGen.h"

namespace generator {

/// The eight straight directions, in the order in which they are drawn.
inline constexpr std::array<Ivec2, 8> dirs{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

/// A word waiting to be placed.
struct Candidate {
    std::u32string letters;
    /// Shared by candidates with the same text.
    std::size_t id = 0;

    int length() const { return static_cast<int>(letters.size()); }
    char32_t operator[](int i) const { return letters[static_cast<std::size_t>(i)]; }
};

/// A straight line of cells that lies inside the grid.
struct Run {
    Ivec2 start;
    Ivec2 direction;

    Ivec2 cell(int i) const { return start + direction * i; }
};

class Grid {
public:
    /// Marks an empty cell.
    static constexpr char32_t CDOT = U'.';

    /// `numIds` bounds the ids of the candidates.
    Grid(Ivec2 dims, std::size_t numIds);

    /// Starts an attempt: no letters and no listed words. `max3xword` carries over.
    void clear();

    Ivec2 dims() const { return dims_; }
    bool contains(Ivec2 cell) const { return cell >= Ivec2::zero && cell < dims_; }
    int indexOf(Ivec2 cell) const { return cell.y * dims_.x + cell.x; }
    char32_t& operator[](Ivec2 cell) { return data_[static_cast<std::size_t>(indexOf(cell))]; }
    char32_t operator[](Ivec2 cell) const { return data_[static_cast<std::size_t>(indexOf(cell))]; }
    bool isEmpty(Ivec2 cell) const { return (*this)[cell] == CDOT; }

    /// Draws a column, then a row.
    Ivec2 randomCell() const;
    /// The cells for a word from `start`. One that would leave the grid takes a draw, which mostly pushes it inside.
    std::optional<Run> fit(const Candidate& word, Ivec2 start, Ivec2 direction) const;
    /// Writes the word unless it clashes with the letters there or would be hidden wholly inside other words.
    bool writeWord(const Candidate& word, Run run, bool mayCross);

    /// Counts a written word against the limit on three-letter words.
    void countShortWord(const Candidate& word);
    void resetShortWords() { max3xword_ = 0; }

    void list(const Candidate& word, Run run);
    void list(const Candidate& word, std::vector<Ivec2> points);
    bool isListed(const Candidate& word) const { return listed_[word.id]; }
    int numListed() const { return static_cast<int>(solutions_.size()); }
    const std::vector<PuzzleGen::Item>& solutions() const { return solutions_; }

    /// The finished cells: each empty one takes a random letter of the alphabet.
    std::vector<std::string> toPuzzle(const std::u32string& alphabet) const;

private:
    bool isListedBackwards(const Candidate& word) const;

    Ivec2 dims_;
    std::u32string data_;
    std::vector<PuzzleGen::Item> solutions_;
    std::vector<bool> listed_;
    int max3xword_ = 0;
};

}  // namespace generator
