/*
 * Checks the quest rules without any screen, on a test platform that holds the stored values. Wins
 * go in through QuestBook::countWin with an explicit time, which also decides when a new day
 * begins; claims then turn finished quests into points. Restarting the platform shows what
 * outlives the running game.
 */
#include <gtest/gtest.h>

#include "core/settings/Prefs.h"
#include "daily/quests/QuestBook.h"
#include "support/TestPlatform.h"

namespace {

class QuestBookTest : public ::testing::Test {
protected:
    /// Returns the number of banners.
    std::size_t win(const DailyQuest& quest, int rounds) {
        std::size_t banners = 0;
        for (int i = 0; i < rounds; ++i) banners += book.countWin(quest.mode, quest.difficulty, now).size();
        return banners;
    }

    TestPlatform platform;
    QuestBook book;
    // One minute before midnight, so that adding two minutes reaches the next day.
    engine::DateTime now{2026, 3, 18, 23, 59};
    // These two refer to quests inside the book, so they must be declared after it: members are
    // built in the order of their declaration.
    const DailyQuest& classic = book.quests().front();
    const DailyQuest& anyMode = book.quests().back();
};

TEST_F(QuestBookTest, AWinCountsForItsModeAndDifficultyAndIsAnnouncedOnce) {
    // Neither win fits both the mode and the difficulty of the classic quest, but the any-mode
    // quest counts the two of them.
    book.countWin(classic.mode, Difficulty::advanced, now);
    book.countWin(PuzzleMode::zen, classic.difficulty, now);
    EXPECT_EQ(classic.count(), 0);
    EXPECT_EQ(anyMode.count(), 2);

    EXPECT_EQ(win(classic, classic.aim), 1u);
    platform.restart();
    EXPECT_EQ(win(classic, anyMode.aim), 1u) << "only the any-mode quest is left to announce";
    EXPECT_EQ(Prefs::getInt("classiceasy"), classic.aim);
}

TEST_F(QuestBookTest, OnlyAFinishedQuestIsClaimedAndOnlyOnce) {
    EXPECT_FALSE(QuestBook::claim(classic));
    win(classic, anyMode.aim);
    EXPECT_TRUE(QuestBook::claim(classic));
    EXPECT_FALSE(QuestBook::claim(classic));
    EXPECT_TRUE(QuestBook::claim(anyMode));

    // The lasting total starts at 50, the monthly one at zero.
    EXPECT_EQ(Prefs::globalLDPoint(), 50 + 40 + 150);
    EXPECT_EQ(Prefs::globalLanguagePoint(), 40 + 150);
    EXPECT_EQ(Prefs::dailyQuestCount(), 3);
}

TEST_F(QuestBookTest, EveryNewDayStartsOverAlsoRightAfterARollover) {
    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(win(classic, classic.aim), 1u) << day;
        EXPECT_TRUE(QuestBook::claim(classic)) << day;
        EXPECT_EQ(anyMode.count(), classic.aim);
        EXPECT_EQ(Prefs::dailyQuestCount(), 4);
        now = now.addDays(1);
    }
    // The one test of this day is the rollover itself.
    win(classic, 1);
    book.calculateExpireForQuests(now.addMinutes(2));
    EXPECT_EQ(classic.count(), 0);
    EXPECT_EQ(Prefs::dailyQuestCount(), 5);
    // Three days on from 18 March, 23:59, is the 21st, and two minutes more give 00:01 on the
    // 22nd.
    EXPECT_EQ(Prefs::dailyQuestDate(), "2026-03-22 00:01:00");
}

TEST_F(QuestBookTest, TheRolloverClearsTheProgressOfEveryDifficulty) {
    // The classic quest's day is at the advanced level; the next day's level is not known when the game starts.
    Prefs::setInt("prefq1dif1832026", 3);
    book.setRemoteValues(now);
    win(classic, 1);
    ASSERT_EQ(Prefs::getInt("classicadvanced"), 1);

    platform.restart();
    const engine::DateTime tomorrow = now.addMinutes(2);
    QuestBook nextDay;
    nextDay.setRemoteValues(tomorrow);
    // The quest is not yet at the advanced level here, so the rollover must also clear progress
    // stored under a difficulty that is not in use.
    nextDay.calculateExpireForQuests(tomorrow);
    Prefs::setInt("prefq1dif1932026", 3);
    nextDay.setRemoteValues(tomorrow);
    EXPECT_EQ(nextDay.quests().front().difficulty, Difficulty::advanced);
    EXPECT_EQ(nextDay.quests().front().count(), 0);
}

TEST_F(QuestBookTest, StoredDifficultiesOfTheDateReplaceTheUsualOnes) {
    Prefs::setInt("prefq1dif1832026", 3);
    Prefs::setInt("prefq2dif1832026", 99);
    book.setRemoteValues(now);
    EXPECT_EQ(classic.prize(), 300);
    EXPECT_EQ(book.quests()[1].difficulty, Difficulty::beginner);
}

}  // namespace
