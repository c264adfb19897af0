/*
 * Builds a letter grid in fixed stages: words are filtered by length, shuffled, laid out by the
 * mode's placer, and the cells are then filled using the alphabet. Both generators go through
 * `setup`, which gives nothing for bad dimensions, an empty alphabet or a grid without solutions.
 * `gen` reseeds the shared random sequence first and sorts the solutions last; the tutorial does
 * neither and swaps in a ready-made board. `path` and `spells` work on finished items, turning
 * points into cells and checking them against the letters.
 */
#include "puzzle/rules/PuzzleGen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "puzzle/rules/GlobalRandom.h"
#include "puzzle/rules/content/CustomPuzzleDB.h"
#include "puzzle/rules/generator/Placers.h"

namespace {

using generator::Candidate;
using generator::Grid;

constexpr int kTutorialTries = 20;
constexpr float kMosaicLettersPerColumn = 1.5F;

// Both generators fill this by position, so a new or moved field must be matched in their braces.
struct Request {
    bool isDaily = false;
    Ivec2 dims;
    PuzzleMode type = PuzzleMode::classic;
    int tries = 0;
    bool mayHaveDups = false;
    PuzzleGenSettings settings;
};

// Zen and reveal count columns only, the default takes the longer side: on a grid of 6 by 8, zen
// allows 6 letters and classic 8.
int longestWordFor(PuzzleMode type, Ivec2 dims) {
    switch (type) {
        case PuzzleMode::mosaic:
            // Halves round to the even number in the default rounding mode: 5 columns give 7.5 and
            // so 8 letters, 7 columns give 10.5 and so 10.
            return static_cast<int>(std::nearbyint(static_cast<float>(dims.x) * kMosaicLettersPerColumn));
        case PuzzleMode::zen:
        case PuzzleMode::reveal: return dims.x;
        default: return dims.max();
    }
}

/// The words that are short enough, in their given order.
std::vector<Candidate> candidatesFrom(const std::vector<std::string>& words, const Request& request) {
    const int longest = longestWordFor(request.type, request.dims);
    std::unordered_map<std::string_view, std::size_t> ids;
    std::vector<Candidate> candidates;
    for (const std::string& word : words) {
        // A repeated word keeps the id of its first occurrence. Words dropped below use up ids
        // too, but every id stays under `words.size()`, the number the grid is built with.
        const auto [entry, isNew] = ids.try_emplace(word, ids.size());
        Candidate candidate{engine::utf8::decode(word), entry->second};
        if ((isNew || !request.mayHaveDups) && candidate.length() > 0 && candidate.length() <= longest) {
            candidates.push_back(std::move(candidate));
        }
    }
    return candidates;
}

void ShuffleWords(std::vector<Candidate>& words) {
    for (Candidate& word : words) {
        // Each word takes exactly one draw over the whole list, even when it picks itself and
        // nothing moves. Another shuffle would give other puzzles for the same seed.
        Candidate& other = GlobalRandom::pick(words);
        if (&other != &word) std::swap(word, other);
    }
}

/// Runs the mode's placer until it succeeds. When it never does, the grid holds the last attempt.
void place(Grid& grid, const std::vector<Candidate>& words, const Request& request) {
    // Both sides of a match must list the same words, whatever their A/B values.
    const bool capped = request.settings.remoteBoardSize && request.type != PuzzleMode::multiplayer;
    // Made once and shared by all attempts; only the mosaic placer uses it.
    generator::SelfAvoidingWalkPathCreator paths(request.dims);
    const auto runPlacer = [&](int attempt) {
        switch (request.type) {
            case PuzzleMode::freeDraw: return generator::PlaceWordsBending(grid, words, request.isDaily);
            case PuzzleMode::mosaic: return generator::PlaceMosaicWords(grid, words, paths);
            case PuzzleMode::zen: return generator::PlaceZenModeWords(grid, words, request.settings.zenPlayed);
            case PuzzleMode::reveal: return generator::PlaceRevealModeWords(grid, words, attempt);
            // The cap reaches only this ordinary placer, and not for daily puzzles.
            default:
                return request.isDaily ? generator::PlaceWordsForDaily(grid, words)
                                       : generator::PlaceWords(grid, words, capped);
        }
    };
    for (int attempt = 1; attempt < request.tries; ++attempt) {
        // Cleared before an attempt rather than after a failed one, so the last attempt's words
        // survive the loop.
        grid.clear();
        if (runPlacer(attempt)) return;
    }
}

/// Shuffles, places and fills, continuing the current random sequence.
std::optional<PuzzleGen::Cache> setup(const std::vector<std::string>& words, const std::string& alphabet,
                                      const Request& request) {
    // The time goes only into the log and has no effect on the grid.
    const auto started = std::chrono::steady_clock::now();
    engine::log::debug("dims:{}", request.dims.ToString());
    if (request.dims.min() < 1 || request.dims.max() > PuzzleGen::kMaxSide || alphabet.empty()) {
        engine::log::error("cannot generate a {} grid from the alphabet \"{}\"", request.dims.ToString(), alphabet);
        return std::nullopt;
    }

    std::vector<Candidate> candidates = candidatesFrom(words, request);
    ShuffleWords(candidates);
    Grid grid(request.dims, words.size());
    place(grid, candidates, request);

    PuzzleGen::Cache cache;
    cache.mode = request.type;
    cache.dims = request.dims;
    cache.cells = grid.toPuzzle(engine::utf8::decode(alphabet));
    cache.solutions = grid.solutions();

    const std::chrono::duration<float> spent = std::chrono::steady_clock::now() - started;
    engine::log::debug("{} puzzle solutions found, 0 prefiltered words, {} seconds...", cache.solutions.size(),
                       spent.count());
    // Running out of attempts is no failure by itself: a grid with at least one placed word is
    // still returned.
    if (cache.solutions.empty()) {
        engine::log::error("NO SOLUTIONS FOUND! ");
        return std::nullopt;
    }
    return cache;
}

}  // namespace

int PuzzleGen::Item::length() const {
    return engine::utf8::length(word);
}

std::vector<Ivec2> PuzzleGen::Item::path() const {
    const int letters = length();
    // With two letters the end points already are the whole path; any other count of points lists
    // every cell.
    if (points.size() != 2 || letters == 2) return points;
    std::vector<Ivec2> cells;
    // One step per letter in the direction of the last cell: (0,0) to (3,3) with four letters
    // gives (0,0), (1,1), (2,2), (3,3).
    const Ivec2 step = Ivec2::Sign(p1() - p0());
    for (int i = 0; i < letters; ++i) cells.push_back(p0() + step * i);
    return cells;
}

bool PuzzleGen::Cache::spells(const Item& item) const {
    const std::vector<Ivec2> path = item.path();
    // The empty test must come first, since `pEnd` throws without points. The second test rejects
    // end points whose distance does not match the word's length.
    if (path.empty() || path.back() != item.pEnd()) return false;
    std::string letters;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Checked before `at`, where a column past the edge would read a cell of the next row.
        if (!contains(path[i])) return false;
        if (i > 0) {
            const Ivec2 step = path[i] - path[i - 1];
            // Neighbours may touch along a side or a corner; a distance of 0 would mean the same
            // cell twice running.
            if (std::max(std::abs(step.x), std::abs(step.y)) != 1) return false;
        }
        letters += at(path[i]);
    }
    return letters == item.word;
}

std::optional<PuzzleGen::Cache> PuzzleGen::gen(bool isDaily, int seed, const std::string& subCatType,
                                               const std::string& alphabet, const std::vector<std::string>& words,
                                               Ivec2 dims, PuzzleMode type, int tries, bool mayHaveDups,
                                               const PuzzleGenSettings& settings) {
    engine::log::debug("generating puzzle: dims:{} type:{} {} words.", dims.ToString(), nameOf(type), words.size());
    // Must come before `setup`, whose shuffle already draws from the sequence.
    GlobalRandom::reseed(seed);
    std::optional<Cache> cache = setup(words, alphabet, {isDaily, dims, type, tries, mayHaveDups, settings});
    if (!cache) return std::nullopt;
    cache->seed = seed;
    cache->subCatType = subCatType;
    // UTF-8 bytes sort by code point, which is the same on every machine.
    std::stable_sort(cache->solutions.begin(), cache->solutions.end(),
                     [](const Item& a, const Item& b) { return a.word < b.word; });
    return cache;
}

std::optional<PuzzleGen::Cache> PuzzleGen::GenerateClassicTutorial(const std::string& subCatType,
                                                                   const std::string& alphabet, Ivec2 dims,
                                                                   const CustomBoardItem& board, PuzzleMode type) {
    const std::vector<std::string> words = board.words();
    engine::log::debug("generating classic tutorial puzzle: dims:{} type:{} {} words.", dims.ToString(), nameOf(type),
                       words.size());
    // Generation must succeed even though its letters and solutions are replaced below; its mode
    // and dimensions stay. It also advances the shared random sequence.
    std::optional<Cache> cache = setup(words, alphabet, {false, dims, type, kTutorialTries, false, {}});
    if (!cache) return std::nullopt;
    std::vector<std::string> letters = board.letters();
    // `Cache::at` finds a cell by column and row, so the board needs exactly one letter for each
    // cell of `dims`.
    if (letters.size() != cache->cells.size()) {
        engine::log::error("the tutorial board of \"{}\" does not fill a {} grid", board.langCode, dims.ToString());
        return std::nullopt;
    }
    cache->subCatType = subCatType;
    cache->cells = std::move(letters);
    cache->solutions = board.wordItems;
    return cache;
}
