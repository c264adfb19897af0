/*
 * Repacks small hand-written JSON as MessagePack, hands it to the content readers, and checks what
 * they default, skip or refuse with ContentError. readTranslation alone takes plain JSON text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "puzzle/rules/content/ContentFiles.h"

namespace {

std::string packed(std::string_view json) {
    std::string bytes;
    nlohmann::json::to_msgpack(nlohmann::json::parse(json), bytes);
    return bytes;
}

TEST(ContentFiles, ShortRecordsAreValidAndUnknownElementsAreSkipped) {
    const LevelList levels = readLevels(packed(R"([[
        ["", null, "", "FOOD", 7, 2, 5, 40, [2, 1]],
        ["", "", "", "FOOD", 7, 2, 5, 40, [2, 1], ["O", "X"], [[1, 0, "OX", [[0, 0], [1, 0]]]], {"new": 1}]]])"));
    ASSERT_EQ(levels.count(), 2);
    EXPECT_EQ(levels.caches[0].dims, Ivec2(2, 1));
    EXPECT_TRUE(levels.caches[0].cells.empty());
    const PuzzleGen::Item& item = levels.caches[1].solutions.at(0);
    EXPECT_TRUE(levels.caches[1].spells(item));
    // The solution record ends after its path, so the line index keeps its default of -1.
    EXPECT_EQ(item.wordLineIndex, -1);
    EXPECT_EQ(readLevels(packed("[null]")).count(), 0);
}

TEST(ContentFiles, AWrongTypeFailsTheWholeRead) {
    for (const char* file : {R"({"caches": []})", R"([[["", "", "", "", "7"]]])", R"([[["", "", "", "", 12]]])",
                             R"([[["", "", "", "", 0, 0, 0, 0, null]]])"}) {
        EXPECT_THROW(readLevels(packed(file)), ContentError) << file;
    }
    // The cut to five bytes leaves the string "Ann" with only its first letter.
    EXPECT_THROW(readWords(packed(R"([[], ["Ann"]])").substr(0, 5)), ContentError);
    EXPECT_THROW(readTranslation(R"({"NOS#OK": 1})"), ContentError);
}

TEST(ContentFiles, AStoryKeepsItsCategoryAlive) {
    // The list that readStories returns is gone after this statement, so the story itself must
    // hold its category.
    const auto story = readStories(packed(R"([[[false, [[false, [], ["HORSE", "ЁЖ", "EMU", "OX"], [], "The Ox"]],
                                                "FABLES", "FABLES", "Fables"]]])"))
                           .data.at(0)
                           ->story(0);
    EXPECT_EQ(story->title(), "The Ox");
    EXPECT_EQ(story->categoryName(), "Fables");
    // Length counts letters, not bytes: "ЁЖ" has two, and comes before the equally short "OX".
    EXPECT_EQ(story->shortestWordIndex(), 1);
}

}  // namespace
