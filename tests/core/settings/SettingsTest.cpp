/*
 * Checks that preferences are stored, announced and read back with defaults for bad values, and
 * that Conf builds its keys, picture names and mail address from them and from the test group in
 * force.
 */
#include <gmock/gmock.h>

#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "support/TestPlatform.h"

using testing::HasSubstr;

TEST(Prefs, AHookStoresFirstAndEndsWithItsOwner) {
    TestPlatform platform;
    std::vector<bool> seen;
    {
        const engine::Lifetime owner;
        // The hook reads the preference again instead of using its argument, which shows that the
        // value is stored before hooks run. Setting the same value twice still calls it twice.
        Prefs::onChangedNightMode.add(owner, [&seen](bool) { seen.push_back(Prefs::nightMode()); });
        Prefs::nightMode(true);
        Prefs::nightMode(true);
    }
    Prefs::nightMode(true);
    EXPECT_THAT(seen, testing::ElementsAre(true, true));
    platform.restart();
    EXPECT_EQ(Prefs::getInt("night-mode"), 1);
}

TEST(Prefs, DamagedValuesReadAsTheDefault) {
    const TestPlatform platform;
    // An enum value out of range, a negative one and a text in place of a switch all have to end
    // in the default.
    Prefs::setInt("difficulty", 9);
    Prefs::setInt("board-font-size", -1);
    Prefs::setStr("sound-mode", "off");
    EXPECT_EQ(Prefs::difficulty(), Difficulty::beginner);
    EXPECT_EQ(Prefs::boardFontSize(), BoardFontSize::none);
    EXPECT_TRUE(Prefs::soundMode());
}

TEST(Conf, BuildsKeysAndPictureNames) {
    // Month and day are written without leading zeros, and keys must match exactly.
    EXPECT_EQ(Conf::ladderFull("key-en", engine::DateTime(2024, 3, 7)), "key-en-2024-3-7");
    EXPECT_EQ(Conf::dailyTableByPuzzleMode(PuzzleMode::freeDraw), "DailyPuzzleFreeDraw");
    EXPECT_FALSE(Conf::dailyTableByPuzzleMode(PuzzleMode::story));
    {
        // The group holds only while this object lives; after the block the short prefix is back.
        FirebaseAbTest values;
        values.makeCurrent();
        values.checkUILayoutTestv1(FirebaseAbTest::ABTestGroups::GroupA);
        EXPECT_EQ(Conf::mkWordsSubCat("ANIMALS"), "wordCategory-ANIMALS");
    }
    EXPECT_EQ(Conf::mkWordsSubCat("ANIMALS"), "wc-ANIMALS");
}

TEST(Conf, ThePlayersIdCannotAddFieldsToTheSupportMail) {
    const TestPlatform platform;
    // An unescaped & would start a new mail field, so it has to become %26, and = has to become
    // %3D.
    const std::string url = Conf::supportMailUrl("a&cc=b");
    EXPECT_THAT(url, HasSubstr("?subject=Lumigrid%20New%20%23a%26cc%3Db&body=Hello%2C%20%0D%0A...%0D%0A"));
    EXPECT_THAT(url, testing::Not(HasSubstr("&cc")));
}
