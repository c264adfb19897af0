/*
 * Turns the raw content of each file into the structs that rounds use. Each public reader parses
 * the input into a local JSON value, walks it through `Field` views and copies out what it needs,
 * so nothing in the result points back into that value. Most layouts are positional: `Record` is a
 * cursor, and the order of the `next()` calls is the format itself, so moving one line shifts the
 * elements after it. Translations and tutorial boards are read by key instead. A wrong type throws
 * `ContentError` from deep inside and ends the whole read.
 */
#include "puzzle/rules/content/ContentFiles.h"

#include <nlohmann/json.hpp>

#include "puzzle/rules/content/Field.h"

namespace {

/// The elements of a positional record, one after the other.
class Record {
public:
    explicit Record(Field array) : array_(array) {}

    // Past the end this yields an absent field, which reads as a default, so a record may be
    // shorter than its layout. A record that is not an array throws here.
    Field next() { return array_[index_++]; }
    // A trailing null still counts as an element, so it is not the end.
    bool atEnd() const { return !array_.has(index_); }

private:
    // Only a view: the parsed value must outlive the record.
    Field array_;
    std::size_t index_ = 0;
};

/// The records of a list, without those that are nil.
template <class Read>
auto records(Field list, Read read) {
    std::vector<std::invoke_result_t<Read, Record>> result;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Skipping closes the gap: [A, nil, B] gives two results, with B at index 1. A null list
        // gives none.
        if (!list[i].absent()) result.push_back(read(Record(list[i])));
    }
    return result;
}

Ivec2 readCell(Field cell) {
    // A missing cell is an error, but a missing coordinate is not: [3] reads as {3, 0}.
    if (cell.absent()) throw ContentError("typecode is null, struct not supported");
    return {cell[0].integer(), cell[1].integer()};
}

// Reads the seven elements that categories and stories share. The record comes by reference, so
// the caller goes on from the eighth.
void readSourceInto(PuzzleSource& source, Record& record) {
    source.isPro = record.next().flag();
    source.offsets = record.next().integers();
    source.words = record.next().texts();
    source.wordsCaseSensitive = record.next().texts();
    source.type = record.next().text();
    source.nameCaps = record.next().text();
    source.nameCapital = record.next().text();
}

PuzzleSourcePtr readCategory(Record record) {
    auto category = std::make_shared<PuzzleSource>();
    readSourceInto(*category, record);
    return category;
}

PuzzleSourceStory readStory(Record record) {
    PuzzleSourceStory story;
    readSourceInto(story, record);
    story.uniqueId = record.next().integer();
    story.content = record.next().text();
    return story;
}

StoryCategoryPtr readStoryCategory(Record record) {
    auto category = std::make_shared<StoryCategory>();
    category->isPro = record.next().flag();
    category->stories = records(record.next(), readStory);
    category->type = record.next().text();
    category->nameCaps = record.next().text();
    category->nameCapital = record.next().text();
    // Done once the stories lie in their final category. The pointer is raw, because an owning one
    // would form a cycle with the category that holds the story.
    for (PuzzleSourceStory& story : category->stories) story.category = category.get();
    return category;
}

PuzzleSourceAdventurePtr readAdventureList(Record record) {
    auto list = std::make_shared<PuzzleSourceAdventure>();
    list->words = record.next().texts();
    list->nameCaps = record.next().text();
    list->wordCounts = record.next().integer();
    return list;
}

PuzzleGen::Item readItem(Record record) {
    PuzzleGen::Item item;
    item.bonus = record.next().integer();
    item.numHints = record.next().integer();
    item.word = record.next().text();
    // Unlike `records`, `list` does not skip nulls, so a null point throws in `readCell`.
    item.points = record.next().list(readCell);
    return item;
}

PuzzleGen::Cache readCache(Record record) {
    PuzzleGen::Cache cache;
    cache.content = record.next().text();
    cache.title = record.next().text();
    cache.genre = record.next().text();
    cache.subCatType = record.next().text();
    // A missing number reads as 0 and must still be a known value of the enum, or the file is
    // refused.
    cache.mode = record.next().numbered<PuzzleMode>();
    cache.difficulty = record.next().numbered<Difficulty>();
    cache.seed = record.next().integer();
    cache.coinReward = record.next().integer();
    // Only a record that stops after eight elements keeps the default size. A null in the ninth
    // place is not a way to leave it out, as `readCell` throws for it.
    if (!record.atEnd()) cache.dims = readCell(record.next());
    cache.cells = record.next().texts();
    cache.solutions = records(record.next(), readItem);
    return cache;
}

CustomBoardItem readTutorialBoard(Field board) {
    return {
        .langCode = board["langCode"].text(),
        .boardLetters = board["boardLetters"].text(),
        .wordItems = board["wordItems"].list([](Field word) {
            return PuzzleGen::Item(word["word"].text(), word["x0"].integer(), word["y0"].integer(),
                                   word["x1"].integer(), word["y1"].integer());
        }),
        .isForTablet = board["isForTablet"].flag(),
    };
}

}  // namespace

SpecMain readWords(std::string_view bytes) {
    const engine::Json file = Field::parseMessagePack(bytes);
    Record record{Field(file)};
    // Initializers in braces run from left to right, which the cursor relies on. As arguments of
    // an ordinary function call they could run in any order.
    return {
        .categories = records(record.next(), readCategory),
        .botNamesMale = record.next().texts(),
        .botNamesFemale = record.next().texts(),
        .botSurnames = record.next().texts(),
        .alphabet = record.next().text(),
        .modified = record.next().integer(),
    };
}

SpecStory readStories(std::string_view bytes) {
    // Needs a name of its own, since `Field` keeps a pointer to it. The same holds in the other
    // readers.
    const engine::Json file = Field::parseMessagePack(bytes);
    return {records(Field(file)[0], readStoryCategory)};
}

LevelList readLevels(std::string_view bytes) {
    const engine::Json file = Field::parseMessagePack(bytes);
    return {records(Field(file)[0], readCache)};
}

SpecAdventure readAdventure(std::string_view text) {
    const engine::Json file = Field::parseJson(text);
    // The root is an array of two: the lists, then the modification number.
    return {records(Field(file)[0], readAdventureList), Field(file)[1].integer()};
}

SpecTranslation readTranslation(std::string_view text) {
    const engine::Json file = Field::parseJson(text);
    // Refuses a null root too, where the positional readers would return empty content. It also
    // keeps `get_ref` from throwing the library's own exception.
    if (!file.is_object()) Field(file).refuse("an object");
    SpecTranslation table;
    for (const auto& [key, value] : file.get_ref<const engine::Json::object_t&>()) {
        // The key doubles as the field's name, so an error tells which entry is wrong. A null
        // entry stays in the table as an empty text.
        table.data[key] = Field(value, key).text();
    }
    return table;
}

CustomPuzzleDB readTutorialBoards(std::string_view text) {
    const engine::Json file = Field::parseJson(text);
    return {Field(file)["CustomBoardItemList"].list(readTutorialBoard)};
}
