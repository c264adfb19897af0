// Holds the content that ships against what the game needs of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "core/settings/Conf.h"
#include "daily/rules/DailyRules.h"
#include "engine/base/Log.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Content.h"
#include "puzzle/I18n.h"
#include "puzzle/Logic.h"
#include "puzzle/rules/round/BoardSides.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace {

namespace utf8 = engine::utf8;

// Runs each test once for every supported language, with that language loaded and a platform over
// the shipped content. The helpers below generate grids and check that their words can be read
// from the cells.
class PackedLanguage : public testing::TestWithParam<std::string> {
protected:
    // Stands in for a long history of play when the largest side of zen and reveal is asked for.
    static constexpr int kManyRounds = 1000;

    void SetUp() override {
        engine::log::consoleLevel(engine::log::Level::Warning);
        language = i18n.setLanguage(GetParam());
        // setLanguage falls back to English when a language cannot be read. Without this check
        // such a language would pass every test on English words; a fatal failure here keeps the
        // test body from running.
        ASSERT_EQ(language->spec.code, GetParam());
    }
    void TearDown() override { engine::log::consoleLevel(engine::log::Level::Info); }

    static void expectSolvable(const PuzzleGen::Cache& cache) {
        // On the smallest squares the first word can block every diagonal, which is all that is tried after it.
        EXPECT_GE(cache.solutions.size(), cache.dims.max() > 5 ? 2U : 1U);
        for (const PuzzleGen::Item& item : cache.solutions) EXPECT_TRUE(cache.spells(item)) << item.word;
    }

    // Generates one grid and checks it. Every call takes the next seed, so equal sizes still get
    // different grids, while a rerun gets the same ones. A missing grid ends only this call, and
    // the loops of the caller go on to the next size.
    void expectPuzzle(PuzzleMode mode, int side, const std::string& name, const std::vector<std::string>& words,
                      bool isDaily = false) {
        SCOPED_TRACE(name + ", " + nameOf(mode) + ", side " + std::to_string(side));
        const auto cache = PuzzleGen::gen(isDaily, ++seed, name, language->alphabet(), words, Ivec2(side), mode,
                                          PuzzleGen::kTries, true);
        ASSERT_TRUE(cache);
        expectSolvable(*cache);
    }

    /// The sides of every difficulty, device and A/B value.
    static std::set<int> sidesOf(PuzzleMode mode) {
        // Many combinations share a side; the set keeps each once, so no size is tried twice for
        // the same reason.
        std::set<int> sides;
        for (const DifficultySpec& difficulty : Logic::loadDifficulties()) {
            for (const bool tablet : {false, true}) {
                for (const bool remote : {false, true}) sides.insert(difficulty.roundSide(mode, tablet, remote));
            }
        }
        return sides;
    }

    // Both ends are included: range(4, 8) gives 4, 5, 6, 7 and 8. If first is above last the set
    // is empty, and a loop over it would check nothing.
    static std::set<int> range(int first, int last) {
        std::set<int> sides;
        for (int side = first; side <= last; ++side) sides.insert(side);
        return sides;
    }

    // Declared before i18n so that the platform is up when the languages are read and goes down
    // after them.
    TestPlatform platform;
    I18n i18n;
    std::shared_ptr<LangItem> language;
    int seed = 0;
};

TEST_P(PackedLanguage, EveryModeSizeAndCategoryGivesASolvablePuzzle) {
    // Marathon, blitz, challenge and arcade lay their words as classic or free draw does.
    std::set<int> straightSides = sidesOf(PuzzleMode::classic);
    // Adds 5 to 13 to the sides that the difficulties give; sides present in both stay single.
    straightSides.merge(range(5, 13));
    // Free draw starts at its smallest side in use, which is the first element of the ordered set.
    // Zen runs from the side of a new player without the flag to that of one with many rounds and
    // the flag set.
    const std::pair<PuzzleMode, std::set<int>> placers[] = {
        {PuzzleMode::classic, straightSides},
        {PuzzleMode::freeDraw, range(*sidesOf(PuzzleMode::freeDraw).begin(), 13)},
        {PuzzleMode::mosaic, range(4, 8)},
        {PuzzleMode::zen, range(zenSide(0, false), zenSide(kManyRounds, true))},
    };
    for (const PuzzleSourcePtr& category : language->subCats()) {
        for (const auto& [mode, sides] : placers) {
            for (const int side : sides) expectPuzzle(mode, side, category->type, category->words);
        }
    }

    // Reveal and multiplayer are tried on the mixed list instead of each category, as a reveal
    // round plays mixed words whatever category it is given.
    const std::vector<std::string>& mixed = language->mixSubCat->words;
    for (const int side : range(revealSide(0, false), revealSide(kManyRounds, true))) {
        expectPuzzle(PuzzleMode::reveal, side, "mixed", mixed);
    }
    for (const int side : sidesOf(PuzzleMode::multiplayer)) expectPuzzle(PuzzleMode::multiplayer, side, "mixed", mixed);
    // The daily flag makes the generator lay a different grid from the same seed and words, so the
    // daily boards need their own calls.
    expectPuzzle(PuzzleMode::classic, 9, "daily", mixed, true);
    expectPuzzle(PuzzleMode::freeDraw, 8, "daily", mixed, true);

    for (const StoryCategoryPtr& category : language->storyCats()) {
        for (const PuzzleSourceStory& story : category->stories) {
            for (const int side : sidesOf(PuzzleMode::story)) {
                expectPuzzle(PuzzleMode::story, side, story.title(), story.words);
            }
        }
    }
    // Adventure lists are not part of the loaded language and come from a load of their own, held
    // here while the loop uses them.
    const auto adventure = I18n::loadWithSpecAdventure(language->spec);
    for (const PuzzleSourceAdventurePtr& list : adventure->adventureCats()) {
        for (const int side : range(6, 12)) expectPuzzle(PuzzleMode::adventure, side, list->nameCaps, list->words);
    }
}

TEST_P(PackedLanguage, ReadyMadeBoardsAreSolvable) {
    for (const LevelList& levels :
         std::vector<LevelList>{I18n::loadLevelsArcade(GetParam()), I18n::loadLevelsChallange(GetParam())}) {
        // An empty list would otherwise pass, since the loop below would have nothing to check.
        EXPECT_GT(levels.count(), 0);
        for (const PuzzleGen::Cache& level : levels.caches) expectSolvable(level);
    }
    for (const bool tablet : {false, true}) {
        const CustomBoardItem* board = i18n.tutorialPuzzleDB.GetCustomBoardItemByLanguageCode(GetParam(), tablet);
        ASSERT_TRUE(board);
        // The tutorial board is generated from its stored item, then compared with the words and
        // letters that the database gives separately for the same language and device. If the two
        // drift apart, the tutorial would ask for words that its board does not hold.
        const auto cache = PuzzleGen::GenerateClassicTutorial("", language->alphabet(), board->dims(), *board).value();
        EXPECT_EQ(cache.solutions, i18n.tutorialPuzzleDB.GetWordItemsByLanguageCode(GetParam(), tablet));
        EXPECT_EQ(cache.cells, i18n.tutorialPuzzleDB.GetCustomBoardLettersByCode(GetParam(), tablet));
        expectSolvable(cache);
    }
}

TEST_P(PackedLanguage, HasEnoughOfEverything) {
    EXPECT_GE(language->subCats().size(), 25U);
    EXPECT_GE(language->mixSubCat->words.size(), 1000U);
    for (const char* type : {"CAPITALS", "MOVIES", "TRAVEL"}) EXPECT_TRUE(language->subCatByType(type)) << type;
    for (const PuzzleSourcePtr& category : language->subCats()) {
        EXPECT_GE(category->words.size(), 60U) << category->type;
        // The picture is found by name, so a category whose icon has no matching file fails here.
        EXPECT_TRUE(platform->content().exists("pictures/" + category->icon() + ".svg")) << category->type;
    }
    const auto adventure = I18n::loadWithSpecAdventure(language->spec);
    EXPECT_GE(adventure->adventureCats().size(), 60U);
    for (const auto& list : adventure->adventureCats()) EXPECT_GE(list->words.size(), 15U) << list->nameCaps;
    EXPECT_GE(language->storyCats().size(), 4U);
    for (const StoryCategoryPtr& category : language->storyCats()) EXPECT_GE(category->stories.size(), 5U);
    EXPECT_TRUE(language->botMale() && language->botFemale());
    // The keys are put together from the key of the mode: "adventure" needs both
    // "NOS#adventure-capital" and "MAIN#adventure DESC". A new mode therefore needs two texts in
    // every language.
    for (const PuzzleOption& option : Logic().puzzleModes) {
        EXPECT_TRUE(language->dict().contains("NOS#" + option.key + "-capital")) << option.key;
        EXPECT_TRUE(language->dict().contains("MAIN#" + option.key + " DESC")) << option.key;
    }
}

TEST_P(PackedLanguage, StoryWordsStandAtTheirOffsets) {
    for (const StoryCategoryPtr& category : language->storyCats()) {
        for (const PuzzleSourceStory& story : category->stories) {
            EXPECT_GE(story.words.size(), 15U) << story.title();
            for (std::size_t i = 0; i < story.words.size(); ++i) {
                // Offset and length count characters, not bytes, so accented or Cyrillic text
                // before a word does not shift it.
                const std::string text = utf8::substr(story.content, story.offsets.at(i), utf8::length(story.words[i]));
                EXPECT_EQ(text, story.wordsCaseSensitive.at(i));
                // The language code is passed because upper case is not the same in every
                // language.
                EXPECT_EQ(engine::unicode::toUpper(text, GetParam()), story.words[i]);
            }
        }
    }
}

// The backend lays out the same daily grids to know the least time in which their words can be found.
TEST_P(PackedLanguage, DailyGridsHoldTheWordsThatTheBackendExpects) {
    // Read from the source tree and not from the packed content, as the list belongs to the
    // backend's own tests.
    const auto text = engine::Content(sourceRoot()).read("server/backend/test/dailyWords.json");
    ASSERT_TRUE(text);
    const nlohmann::json days = nlohmann::json::parse(*text).at(GetParam());
    ASSERT_FALSE(days.empty());
    for (const nlohmann::json& day : days) {
        const std::string date = day.at("date");
        // The backend's file stores the number of the enum value, so renumbering PuzzleMode would
        // make these days stand for other modes.
        const auto mode = static_cast<PuzzleMode>(day.at("mode").get<int>());
        SCOPED_TRACE(date + ", " + nameOf(mode));
        const int side = daily::boardSide(mode);
        // Seed, category type, alphabet, word list and side all shape the grid. Changing any of
        // them in the game alone makes the words differ from those the backend expects.
        const auto cache =
            PuzzleGen::gen(true, daily::dailyPuzzleSeed(date, mode), language->mixSubCat->type, language->alphabet(),
                           language->mixSubCat->words, Ivec2(side), mode, PuzzleGen::kTries, true);
        ASSERT_TRUE(cache);
        std::vector<std::string> words;
        for (const PuzzleGen::Item& item : cache->solutions) words.push_back(item.word);
        std::vector<std::string> expected = day.at("words");
        // The solutions already come in byte order, so only the backend's list has to be sorted
        // before the two are compared.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(words, expected);
    }
}

// The language code becomes the end of the test name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, PackedLanguage, testing::ValuesIn(Conf::supportedLanguages()),
                         [](const auto& info) { return info.param; });

// Checks the specification of every mode against rules that other code and the texts count on, so
// a new mode must satisfy them too.
TEST(PackedModes, KeepThePromisesThatTextsAndScreensMake) {
    const TestPlatform platform;
    Logic logic;
    for (const PuzzleMode mode : kPuzzleModes) {
        const PuzzleOption* option = logic.puzzleSpecByMode(mode);
        ASSERT_TRUE(option) << nameOf(mode);
        EXPECT_EQ(option->logic->allowBending, mode == PuzzleMode::freeDraw || mode == PuzzleMode::mosaic);
        EXPECT_EQ(option->logic->isStopwatch(), option->metaMode == PuzzleMetaMode::timer) << option->key;
        // The two calls differ only in the last field, which may change the result but not its
        // size.
        EXPECT_EQ(option->theme->fmtstory({"owl", 0, true}).size(), option->theme->fmtstory({"owl", 0, false}).size());
        // Level dialogs pay only rewards above 30, and an arcade level pays that of the mode it borrows.
        if (mode != PuzzleMode::story) EXPECT_GT(option->logic->coinRewardWin, 30) << option->key;
    }
    EXPECT_EQ(logic.puzzleSpecByType(LeaderboardTypes::freedraw)->mode, PuzzleMode::freeDraw);
    // The cumulative leaderboard belongs to no single mode, so the lookup gives null and callers
    // must expect that.
    EXPECT_FALSE(logic.puzzleSpecByType(LeaderboardTypes::cumulative));
    EXPECT_FALSE(logic.puzzleSpecByMode(PuzzleMode::adventure)->hasStatByGameType);
    EXPECT_FALSE(logic.puzzleSpecByMode(PuzzleMode::multiplayer)->recoverGame);
}

}  // namespace
