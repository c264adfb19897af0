/*
 * Turns a round into JSON and back. toJson writes the finds, the grid and the counters; fromJson
 * reads them under the same keys, then has checkGrid and checkProgress reject values that the rest
 * of the game could not work with. A reader alone proves little about its values, so a new field
 * needs its key in both directions and, where its range matters, a check.
 */
#include "puzzle/rules/round/RoundState.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Utf8.h"
#include "puzzle/rules/content/Field.h"

namespace {

using engine::Json;

// Generous bounds that keep the arithmetic on a saved round's numbers from overflowing.
constexpr int kMaxBonus = 1000;
constexpr int kMaxHints = 1'000'000;
// Two such times still add up to 2,000,000,000, which fits a 32-bit int.
constexpr int kMaxMillis = 1'000'000'000;

template <class T, class Write>
Json listToJson(const std::vector<T>& values, Write write) {
    // Made an array at once, so that an empty list is saved as [] and not as null.
    Json list = Json::array();
    for (const T& value : values) list.push_back(write(value));
    return list;
}

Json cellToJson(Ivec2 cell) {
    return {{"x", cell.x}, {"y", cell.y}};
}

Json itemToJson(const PuzzleGen::Item& item) {
    return {{"bonus", item.bonus},
            {"numHints", item.numHints},
            {"word", item.word},
            {"points", listToJson(item.points, cellToJson)},
            {"wordDrawLine", item.wordDrawLine},
            {"wordLineIndex", item.wordLineIndex},
            {"wordLineList", item.wordLineList}};
}

Json findToJson(const ContinuationWord& find) {
    return {{"points", listToJson(find.points, cellToJson)}, {"idx", find.idx}};
}

Ivec2 readCell(Field cell) {
    return {cell["x"].integer(), cell["y"].integer()};
}

PuzzleGen::Item readItem(Field json) {
    PuzzleGen::Item item(json["word"].text(), json["points"].list(readCell));
    item.bonus = json["bonus"].integer();
    item.numHints = json["numHints"].integer();
    item.wordDrawLine = json["wordDrawLine"].flag();
    item.wordLineIndex = json["wordLineIndex"].integer(item.wordLineIndex);
    item.wordLineList = json["wordLineList"].integers();
    return item;
}

PuzzleGen::Cache readCache(Field json) {
    // Designated initializers must follow the order in which the members are declared, so a new
    // field goes in at its own place.
    return {
        .content = json["content"].text(),
        .title = json["title"].text(),
        .genre = json["genre"].text(),
        .subCatType = json["subCatType"].text(),
        .mode = json["mode"].numbered<PuzzleMode>(),
        .difficulty = json["difficulty"].numbered<Difficulty>(),
        .seed = json["seed"].integer(),
        .coinReward = json["coinReward"].integer(),
        .dims = readCell(json["dims"]),
        .cells = json["cells"].texts(),
        .solutions = json["solutions"].list(readItem),
    };
}

ContinuationWord readFind(Field json) {
    return {json["points"].list(readCell), json["idx"].integer()};
}

// The first failed check ends the reading, so a later check may build on those above it.
void require(bool condition, const char* otherwise) {
    if (!condition) throw ContentError(otherwise);
}

// Both ends are included.
bool within(int value, int min, int max) {
    return min <= value && value <= max;
}

void checkGrid(const PuzzleGen::Cache& cache) {
    // The sides are bounded before they are multiplied in the next check.
    require(cache.dims.min() > 0 && cache.dims.max() <= PuzzleGen::kMaxSide, "the grid has an impossible size");
    require(std::ssize(cache.cells) == cache.dims.x * cache.dims.y, "the letters do not fill the grid");
    for (const std::string& cell : cache.cells) require(engine::utf8::length(cell) == 1, "a cell is not one letter");
    // The checks of progress use ranges up to `numWords - 1`, which hold no value when there are
    // no words.
    require(!cache.solutions.empty(), "the grid has no words");
    for (const PuzzleGen::Item& item : cache.solutions) {
        require(item.points.size() >= 2 && cache.spells(item), "a word is not on its cells");
        require(within(item.numHints, 0, item.length()), "a word has more hints than letters");
        require(within(item.bonus, 0, kMaxBonus), "a word has an impossible bonus");
    }
}

/// The board walks from each cell to the next, so they must share a row, a column or a diagonal.
bool isDrawable(const std::vector<Ivec2>& points, const PuzzleGen::Cache& cache) {
    // From (0, 0) a step to (2, 2) passes, as does one to (0, 3); a step to (2, 1) is crooked,
    // because it moves on both axes by different amounts.
    const auto crooked = [](Ivec2 a, Ivec2 b) {
        const Ivec2 d = b - a;
        return d.x != 0 && d.y != 0 && std::abs(d.x) != std::abs(d.y);
    };
    // An empty list passes, as it must for finds that carry no cells. The pairs are compared by
    // their difference alone, so cells may lie several apart.
    return std::all_of(points.begin(), points.end(), [&](Ivec2 cell) { return cache.contains(cell); }) &&
           std::adjacent_find(points.begin(), points.end(), crooked) == points.end();
}

void checkProgress(const RoundState& state) {
    const int numWords = static_cast<int>(state.cache->solutions.size());
    require(std::ssize(state.wordsFound) == numWords, "the finds do not match the words");
    // A finished round is refused: with 10 words, at most 9 may be found. Together with the check
    // above, this also keeps the loop below inside the list.
    require(within(state.numWordsFound, 0, numWords - 1), "no word is left to find");
    std::set<int> found;
    // Slots past the count are skipped. They hold the default index 0 and would look like repeated
    // finds of word 0.
    for (int i = 0; i < state.numWordsFound; ++i) {
        const ContinuationWord& find = state.wordsFound[static_cast<std::size_t>(i)];
        require(within(find.idx, 0, numWords - 1), "a find names no word");
        require(found.insert(find.idx).second, "a word is found twice");
        require(isDrawable(find.points, *state.cache), "a find is not on the grid");
    }
    // This is a count and may equal the number of words, whereas the hint position below is an
    // index and must stay under it.
    require(within(state.numWordListed, 0, numWords), "more words are listed than there are");
    require(within(state.hintWordIndex, 0, numWords - 1), "the hint position names no word");
    require(within(state.numHintsUsed, 0, kMaxHints), "the number of hints is impossible");
    require(within(state.millisElapsed, 0, kMaxMillis), "the time is impossible");
}

}  // namespace

Json cacheToJson(const PuzzleGen::Cache& cache) {
    return {{"content", cache.content},
            {"title", cache.title},
            {"genre", cache.genre},
            {"subCatType", cache.subCatType},
            {"mode", cache.mode},
            {"difficulty", cache.difficulty},
            {"seed", cache.seed},
            {"coinReward", cache.coinReward},
            {"dims", cellToJson(cache.dims)},
            {"cells", cache.cells},
            {"solutions", listToJson(cache.solutions, itemToJson)}};
}

bool RoundState::isFound(int wordIndex) const {
    // The count is a public field, so it is held between 0 and the number of slots before it
    // bounds the search. Searching all slots would report word 0 as found from the start, because
    // unused ones have index 0.
    const auto finds = std::min(static_cast<std::size_t>(std::max(0, numWordsFound)), wordsFound.size());
    return std::any_of(wordsFound.begin(), wordsFound.begin() + static_cast<std::ptrdiff_t>(finds),
                       [wordIndex](const ContinuationWord& find) { return find.idx == wordIndex; });
}

// `wordsFound` is declared before `cache` and so reads the number of solutions before the grid is
// moved away. Swapping the two members would size it from a moved-from grid.
RoundState::RoundState(PuzzleGen::Cache grid)
    : wordsFound(grid.solutions.size()), cache(std::make_shared<PuzzleGen::Cache>(std::move(grid))) {}

std::string RoundState::toJson() const {
    // A round without a grid writes a default one, so the null pointer is not followed.
    return engine::json::dump({{"wordsFound", listToJson(wordsFound, findToJson)},
                               {"cache", cacheToJson(cache ? *cache : PuzzleGen::Cache())},
                               {"mode", mode},
                               {"numWordsFound", numWordsFound},
                               {"numWordListed", numWordListed},
                               {"millisElapsed", millisElapsed},
                               {"hintWordIndex", hintWordIndex},
                               {"numHintsUsed", numHintsUsed}});
}

RoundState RoundState::fromJson(std::string_view text) {
    const Json parsed = Field::parseJson(text);
    const Field json(parsed);
    // This already makes one blank slot for each solution.
    RoundState state(readCache(json["cache"]));
    state.mode = json["mode"].numbered<PuzzleMode>();
    state.numWordsFound = json["numWordsFound"].integer();
    state.numWordListed = json["numWordListed"].integer();
    state.millisElapsed = json["millisElapsed"].integer();
    state.hintWordIndex = json["hintWordIndex"].integer();
    state.numHintsUsed = json["numHintsUsed"].integer();
    // With no saved finds and a count of 0 the blank slots stay. A count above 0 with an empty
    // list replaces them by that empty list, and checkProgress then refuses the round for the
    // mismatch.
    if (json["wordsFound"].size() > 0 || state.numWordsFound != 0) state.wordsFound = json["wordsFound"].list(readFind);
    // The grid goes first: checkProgress takes its ranges from the number of solutions and tests
    // finds against the board.
    checkGrid(*state.cache);
    checkProgress(state);
    return state;
}
