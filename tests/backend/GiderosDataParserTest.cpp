/*
 * Checks the import of an old settings file into a model and a Stats2. The file is a list of
 * numbered tables in which a value {n} points to the table headed by that number, so a best time
 * is reached from table 1 through mode, language and category. One test follows sound links from
 * the platform's folder to the times, and the other breaks one thing at a time and expects nothing
 * to be imported.
 */
#include "backend/legacy/GiderosDataParser.h"

#include <gtest/gtest.h>

#include "core/records/Stats2.h"
#include "support/TestPlatform.h"

namespace {

constexpr std::string_view kCategories = "ANIMALS\nFRUIT";
// The user name holds quotes and a table heading, which must be read as text. Tables 5 to 7 are
// not closed before the next heading, so the parser can't rely on braces to find a table's end.
const std::string kFile = R"(return {
-- Table: {1}
{
   ["username"]="Ada {2} "the" -- Table: {9}",
   ["sound"]="OFF",
   ["notification"]="ON",
   ["rated"]=true,
   ["game_played_count"]=1234,
   ["selected_language"]="tr",
   ["phone_highscores_blitz"]={2},
   ["iPad_highscores_blitz"]={5},
},
-- Table: {2}
{ ["tr"]={3},
},
-- Table: {3}
{
   ["animals"]={4},
   ["unknown"]={4},
   ["updated"]="never",
},
-- Table: {4}
{
   ["easy"]=45,
   ["hard"]=125,
   ["other"]=9,
},
-- Table: {5}
{ ["tr"]={6},
-- Table: {6}
{ ["ANIMALS"]={7},
-- Table: {7}
{ ["easy"]=50,
}})";

// Replaces the first match. If the sound text is not there, replace throws, so a case can't
// silently test the unbroken file.
std::string with(std::string_view sound, std::string_view broken) {
    std::string text = kFile;
    return text.replace(text.find(sound), sound.size(), broken);
}

TEST(GiderosDataParser, ImportsSettingsAndBestTimes) {
    TestPlatform platform;
    Stats2 stats;
    EXPECT_FALSE(GiderosDataParser::GetCache(stats, kCategories));
    platform.folder().write("settings", kFile);
    const auto model = GiderosDataParser::GetCache(stats, kCategories);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->UserName, R"(Ada {2} "the" -- Table: {9})");
    EXPECT_EQ(model->GamePlayedCount, 1234);
    EXPECT_EQ(model->SelectedLanguage, "tr");
    EXPECT_TRUE(model->Notification && !model->Sound);

    auto& blitz = stats.byLanguage("tr").find(PuzzleMode::blitz);
    // Only ANIMALS is imported: "unknown" is not in kCategories and "updated" is no table.
    ASSERT_EQ(blitz.list.size(), 1U);
    // Seconds become milliseconds, and "hard" and "other" land in advanced and beginner.
    EXPECT_EQ(blitz.find("ANIMALS").find(Difficulty::easy).bestTimeMillis, 50000U);
    EXPECT_EQ(blitz.find("ANIMALS").find(Difficulty::advanced).bestTimeMillis, 125000U);
    EXPECT_EQ(blitz.find("ANIMALS").find(Difficulty::beginner).bestTimeMillis, 9000U);
}

TEST(GiderosDataParser, ABrokenFileImportsNothing) {
    TestPlatform platform;
    // Among the cases are a link to a missing table, links that lead back to table 1 or to the
    // table itself, a number too large to hold, and values of the wrong type.
    for (const std::string& text : {std::string(), with("={7}", "={70}"), with("={7}", "={1}"), with("={7}", "=7"),
                                    with("=50", "=\"fast\""), with("=1234", "=99999999999999999999"),
                                    with("\"OFF\"", "{4}"), kFile + "\n-- Table: {8}\n[\"itself\"]={8},"}) {
        // A fresh record for each case, so that the check below also catches a partial import.
        Stats2 stats;
        EXPECT_FALSE(GiderosDataParser::parse(text, stats, kCategories)) << text;
        EXPECT_TRUE(stats.languages.empty());
    }
}

}  // namespace
