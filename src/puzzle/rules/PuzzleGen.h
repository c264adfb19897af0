// Turns a list of words into a letter grid with its solutions. The result is a pure function of the arguments, so
// two machines that share a seed build the same daily puzzle or match. Any change to the order of draws breaks that.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/values/Ivec2.h"
#include "puzzle/rules/PuzzleMode.h"

struct CustomBoardItem;

/// What generation depends on besides its words and seed. `Puzzle::genSettings()` gives the running game's.
struct PuzzleGenSettings {
    /// The A/B switch that caps the number of listed words. Matches and daily puzzles ignore it.
    bool remoteBoardSize = false;
    /// Zen rounds played in the current language: they unlock more directions.
    int zenPlayed = 0;
};

class PuzzleGen {
public:
    /// One hidden word.
    struct Item {
        int bonus = 0;
        /// Letters revealed by hints so far.
        int numHints = 0;
        std::string word;
        /// First and last cell of a straight word; every cell of a bending or mosaic word.
        std::vector<Ivec2> points;
        // What the board has drawn for this word's hints.
        bool wordDrawLine = false;
        int wordLineIndex = -1;
        std::vector<int> wordLineList;

        Item() = default;
        Item(std::string word, std::vector<Ivec2> points) : word(std::move(word)), points(std::move(points)) {}
        Item(std::string word, Ivec2 first, Ivec2 last) : word(std::move(word)), points{first, last} {}
        Item(std::string word, int x0, int y0, int x1, int y1) : Item(std::move(word), {x0, y0}, {x1, y1}) {}

        Ivec2 p0() const { return points.at(0); }
        Ivec2 p1() const { return points.at(1); }
        Ivec2 pEnd() const { return points.at(points.size() - 1); }
        Ivec2 p0ForLine(int i) const { return points.at(static_cast<std::size_t>(i)); }
        Ivec2 p1ForLine(int i) const { return p0ForLine(i + 1); }

        /// Number of letters.
        int length() const;
        /// What finding the word scores.
        int score() const { return bonus + 1; }
        /// The cell of every letter, first to last, for straight and bending words alike.
        std::vector<Ivec2> path() const;

        bool operator==(const Item&) const = default;
    };

    /// One generated or ready-made puzzle.
    struct Cache {
        std::string content;
        std::string title;
        std::string genre;
        std::string subCatType;
        PuzzleMode mode = PuzzleMode::classic;
        Difficulty difficulty = Difficulty::beginner;
        int seed = 0;
        int coinReward = 0;
        /// Columns and rows.
        Ivec2 dims;
        /// One letter each, row by row from the bottom.
        std::vector<std::string> cells;
        std::vector<Item> solutions;

        bool contains(Ivec2 cell) const { return cell >= Ivec2::zero && cell < dims; }
        const std::string& at(Ivec2 cell) const { return cells.at(static_cast<std::size_t>(cell.y * dims.x + cell.x)); }
        /// Whether the item's cells are on the grid, touch one another and hold its word.
        bool spells(const Item& item) const;

        bool operator==(const Cache&) const = default;
    };

    /// What every caller in the game passes as `tries`.
    static constexpr int kTries = 100;
    /// No grid has more columns or rows.
    static constexpr int kMaxSide = 64;

    PuzzleGen() = delete;

    /// Reseeds `GlobalRandom` and runs the mode's placer at most `tries` - 1 times. None when no word fits.
    /// `mayHaveDups` drops repeated words first.
    static std::optional<Cache> gen(bool isDaily, int seed, const std::string& subCatType, const std::string& alphabet,
                                    const std::vector<std::string>& words, Ivec2 dims, PuzzleMode type, int tries,
                                    bool mayHaveDups, const PuzzleGenSettings& settings = {});

    /// The grid of the very first round: the letters and words of `board` (see `I18n::tutorialBoard`).
    static std::optional<Cache> GenerateClassicTutorial(const std::string& subCatType, const std::string& alphabet,
                                                        Ivec2 dims, const CustomBoardItem& board,
                                                        PuzzleMode type = PuzzleMode::classic);
};
