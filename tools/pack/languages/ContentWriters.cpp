/*
 * Turns the content structures into JSON values and then into bytes: MessagePack for words,
 * stories and levels, JSON text for adventure lists and tutorial boards. Apart from the tutorial
 * boards, records are plain arrays without field names, so a value is known by its position alone.
 * Changing the order or number of entries in a record means changing its reader as well.
 */
#include "pack/languages/ContentWriters.h"

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace pack {
namespace {

using engine::Json;

template <class T, class Write>
Json listOf(const std::vector<T>& values, Write write) {
    // Starts as an array, so that an empty vector is written as [] and not as null.
    Json list = Json::array();
    for (const T& value : values) list.push_back(write(value));
    return list;
}

std::string toMessagePack(const Json& value) {
    std::string bytes;
    Json::to_msgpack(value, bytes);
    return bytes;
}

Json cellRecord(Ivec2 cell) {
    // Two cells deep in a list stay arrays: {3, 5} is written as [3,5], x first.
    return Json::array({cell.x, cell.y});
}

Json sourceRecord(const PuzzleSource& source) {
    return Json::array({source.isPro, source.offsets, source.words, source.wordsCaseSensitive, source.type,
                        source.nameCaps, source.nameCapital});
}

Json storyRecord(const PuzzleSourceStory& story) {
    // A story starts with the seven entries of its base record; id, content and the empty category
    // bring it to ten.
    Json record = sourceRecord(story);
    record.push_back(story.uniqueId);
    record.push_back(story.content);
    record.push_back(nullptr);  // The reader fills in the category.
    return record;
}

Json storyCategoryRecord(const StoryCategoryPtr& category) {
    return Json::array({category->isPro, listOf(category->stories, storyRecord), category->type, category->nameCaps,
                        category->nameCapital});
}

Json itemRecord(const PuzzleGen::Item& item) {
    return Json::array({item.bonus, item.numHints, item.word, listOf(item.points, cellRecord)});
}

Json cacheRecord(const PuzzleGen::Cache& cache) {
    return Json::array({cache.content, cache.title, cache.genre, cache.subCatType, cache.mode, cache.difficulty,
                        cache.seed, cache.coinReward, cellRecord(cache.dims), cache.cells,
                        listOf(cache.solutions, itemRecord)});
}

Json tutorialWord(const PuzzleGen::Item& item) {
    // Here the braces make an object, since each inner pair starts with a string. Only the two end
    // cells are written, not the cells between them.
    return {{"word", item.word}, {"x0", item.p0().x}, {"y0", item.p0().y}, {"x1", item.p1().x}, {"y1", item.p1().y}};
}

Json tutorialBoard(const CustomBoardItem& board) {
    return {{"langCode", board.langCode},
            {"boardLetters", board.boardLetters},
            {"wordItems", listOf(board.wordItems, tutorialWord)},
            {"isForTablet", board.isForTablet}};
}

}  // namespace

std::string writeWords(const SpecMain& words) {
    const Json categories = listOf(words.categories, [](const auto& category) { return sourceRecord(*category); });
    return toMessagePack(Json::array(
        {categories, words.botNamesMale, words.botNamesFemale, words.botSurnames, words.alphabet, words.modified}));
}

std::string writeStories(const SpecStory& stories) {
    // The outer array is the file's own record, which has a single field: the list of categories.
    return toMessagePack(Json::array({listOf(stories.data, storyCategoryRecord)}));
}

std::string writeLevels(const LevelList& levels) {
    return toMessagePack(Json::array({listOf(levels.caches, cacheRecord)}));
}

std::string writeAdventure(const SpecAdventure& adventure) {
    const Json lists = listOf(adventure.categories, [](const auto& list) {
        return Json::array({list->words, list->nameCaps, list->wordCounts});
    });
    return engine::json::dump(Json::array({lists, adventure.modified}));
}

std::string writeTutorialBoards(const CustomPuzzleDB& boards) {
    return engine::json::dump(
        Json::object({{"CustomBoardItemList", listOf(boards.CustomBoardItemList, tutorialBoard)}}));
}

}  // namespace pack
