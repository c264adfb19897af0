/*
 * Checks the rules behind the lobby's levels and category lists as plain functions, without
 * starting the game. Small helpers build word lists of a chosen count and length, wrap them in a
 * LangItem, and turn a result back into names that one matcher can compare. The tests share no
 * data of their own, and only the one for arcade shares reseeds the global random generator.
 */
#include <gmock/gmock.h>

#include <set>

#include "lobby/rules/CategoryList.h"
#include "lobby/rules/LevelRules.h"
#include "puzzle/rules/GlobalRandom.h"
#include "puzzle/rules/content/LangItem.h"
#include "support/LogCapture.h"

using testing::ElementsAre;

namespace {

/// A category of `count` words of `letters` two-byte letters each.
PuzzleSourcePtr category(std::string type, std::size_t count = 1, int letters = 3) {
    auto made = std::make_shared<PuzzleSource>();
    made->type = std::move(type);
    std::string word;
    // A rule that measured bytes would see 6 for a word of three letters, so the limits below hold
    // only when characters are counted.
    for (int i = 0; i < letters; ++i) word += "Ж";
    made->words.assign(count, word);
    return made;
}

LangItem language(std::vector<PuzzleSourcePtr> categories) {
    LangItem lang;
    lang.spec.code = "ru";
    lang.specMain.categories = std::move(categories);
    return lang;
}

std::vector<std::string> types(const std::vector<PuzzleSourcePtr>& categories) {
    std::vector<std::string> names;
    for (const PuzzleSourcePtr& each : categories) names.push_back(each->type);
    return names;
}

TEST(LevelRules, BoardsGrowWithTheLevel) {
    const LevelTable table{{5, 6}, {15, 7}};
    // Levels 0 and 4 lie below the first row's 5 and get side 6. Level 5 already belongs to the
    // second row and gets 7. Level 15 is past the last row, so the third argument, 13, is the
    // answer.
    for (const auto& [level, side] : {std::pair{0, 6}, {4, 6}, {5, 7}, {15, 13}}) {
        EXPECT_EQ(LevelRules::boardSide(table, level, 13), side) << level;
    }
    EXPECT_EQ(LevelRules::zenDims(19, false), Ivec2(6, 8));
    EXPECT_EQ(LevelRules::zenDims(500, false), Ivec2(10, 12));
    EXPECT_EQ(LevelRules::zenDims(0, true), Ivec2(8, 10));
    EXPECT_EQ(LevelRules::revealDims(0, false), Ivec2(9, 11));
    EXPECT_EQ(LevelRules::revealDims(35, false), Ivec2(15, 17));
}

TEST(LevelRules, ArcadeModesFollowTheirShares) {
    // A fixed seed makes the draws repeat, so the bounds on the counts below cannot fail by
    // chance.
    GlobalRandom::reseed(1);
    const auto blitzSlots = [](float ratio) {
        // The shares add up to 0.9, which leaves about 100 of the 1000 slots without an owner.
        // Even if blitz took them all, a share of 0.1 would stay near 200, well under 400.
        const auto table = LevelRules::genRandomModesWithWeight(
            {{PuzzleMode::classic, 0.9f - ratio}, {PuzzleMode::blitz, ratio}}, 1000);
        EXPECT_EQ(table.size(), 1000U) << "the slots left over are filled too";
        return std::ranges::count(table, PuzzleMode::blitz);
    };
    EXPECT_LT(blitzSlots(0.1f), 400);
    EXPECT_GT(blitzSlots(0.8f), 600);
    // A weight of 2 asks for more than all 3 slots, so the first mode fills the table and blitz
    // gets none.
    EXPECT_THAT(LevelRules::genRandomModesWithWeight({{PuzzleMode::zen, 2}, {PuzzleMode::blitz, 1}}, 3),
                ElementsAre(PuzzleMode::zen, PuzzleMode::zen, PuzzleMode::zen));
    EXPECT_TRUE(LevelRules::genRandomModesWithWeight({}, 100).empty());
}

TEST(LevelRules, ChoosesOnlyACategoryThatFits) {
    // With a limit of 6 letters and the number 3, FEW fails because exactly 3 words are not
    // enough, and LONG because of its 7 letters. Lowering the limit to 5 rules out FITS as well.
    const LangItem lang = language({category("FEW", 3, 3), category("LONG", 9, 7), category("FITS", 4, 6)});
    // A single try must find the category too, so the result may not hang on a lucky draw.
    for (const int tries : {1, 10}) EXPECT_EQ(LevelRules::findRandomWithConstraint(lang, 6, 3, tries)->type, "FITS");

    const LogCapture log;
    EXPECT_EQ(LevelRules::findRandomWithConstraint(lang, 5, 3, 10), nullptr);
    EXPECT_EQ(LevelRules::findRandomWithConstraint(language({}), 5, 3, 10), nullptr);
}

TEST(LevelRules, ZenTakesTurnsAndMosaicNeedsEnoughShortWords) {
    const LangItem zen =
        language({category("A", 6, 6), category("FEW", 5, 6), category("LONG", 6, 7), category("B", 9)});
    // Only A and B pass for 6, which bounds both the word count from below and the length from
    // above. Turn 1 gives the second of them, and turn 2 wraps round to the first.
    EXPECT_EQ(LevelRules::GetSubCategoryForZen(zen, 6, 1)->type, "B");
    EXPECT_EQ(LevelRules::GetSubCategoryForZen(zen, 6, 2)->type, "A");
    EXPECT_EQ(LevelRules::GetSubCategoryForZen(zen, 10, 0), nullptr);

    // One and a half times 7 rounds to the even 10.
    const LangItem mosaic = language(
        {category("MISCELLANEOUS", 99), category("FITS", 21, 10), category("FEW", 20, 10), category("LONG", 21, 11)});
    // Words of 10 letters pass and 11 do not; 21 words are enough and 20 are not. MISCELLANEOUS
    // would pass both limits and is left out by its type.
    EXPECT_THAT(types(LevelRules::mosaicCategories(mosaic, 7)), ElementsAre("FITS"));
}

TEST(LevelRules, AdventureRunsThroughItsListsThenDrawsAllButTheLast) {
    LangItem lang;
    EXPECT_EQ(LevelRules::findRandomWithConstraintAdventure(lang, 0), nullptr);
    // A reference, so the lists pushed here land in lang itself.
    auto& lists = lang.specAdventure.categories;
    for (int i = 0; i < 3; ++i) lists.push_back(std::make_shared<PuzzleSourceAdventure>());
    EXPECT_EQ(LevelRules::findRandomWithConstraintAdventure(lang, 2), lists[2]);

    std::set<PuzzleSourceAdventurePtr> drawn;
    // Index 3 is past the three lists, so each call draws at random. Fifty draws make it all but
    // certain that both candidates turn up.
    for (int i = 0; i < 50; ++i) drawn.insert(LevelRules::findRandomWithConstraintAdventure(lang, 3));
    EXPECT_EQ(drawn, std::set({lists[0], lists[1]}));
}

TEST(CategoryList, ShortensNamesByCharacters) {
    // Ten letters are kept whole. Eleven are cut to seven and three dots, which is ten characters
    // again.
    EXPECT_EQ(CategoryList::shortName("Инструмент"), "Инструмент");
    EXPECT_EQ(CategoryList::shortName("Инструменты"), "Инструм...");
}

TEST(CategoryList, OrdersByNameAndByDay) {
    std::vector list{category("A"), category("B"), category("C"), category("D")};
    // The moved entries follow the order of the names given, an unknown name is passed over, and
    // the rest keep their order.
    CategoryList::moveToFront(list, {"D", "UNKNOWN", "B"});
    EXPECT_THAT(types(list), ElementsAre("D", "B", "A", "C"));

    const std::vector<int> order = CategoryList::GenerateShuffleOrder(8, 100);
    EXPECT_THAT(order, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    // Entry 0 keeps its place whatever the shuffle does. The same day gives the same order again,
    // and the next day another.
    EXPECT_EQ(order.front(), 0);
    EXPECT_EQ(order, CategoryList::GenerateShuffleOrder(8, 100));
    EXPECT_NE(order, CategoryList::GenerateShuffleOrder(8, 101));
}

}  // namespace
