/*
 * Drives the daily quest screen from the lobby: claiming, the layout of the prizes, the closing
 * text and the start of a new day. Progress is kept in Prefs rather than in a QuestBook, so a test
 * can win rounds through a book of its own and the screen shows them when it is next opened.
 */
#include "daily/quests/PopupDailyQuest.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace {

/// Where the letters of a label end on the canvas, not its box.
float lettersEnd(const Node& label) {
    const auto& text = label.require<Text>();
    const engine::Rect box = label.rect();
    // The width that the text leaves free is split by the alignment. In a box from 0 to 200 with
    // 60 wide text, an alignment of 1 ends at 140 + 60 = 200, and one of 0.5 at 70 + 60 = 130.
    const float end = box.min.x + (box.size().x - text.textSize().x) * text.align().x + text.textSize().x;
    return label.toCanvas().bounds({{end, box.min.y}, {end, box.max.y}}).max.x;
}

class PopupDailyQuestTest : public GameTest {
protected:
    static std::uint32_t coins() { return MonoBehave::main().me->numCoins(); }

    // Each quest is given wins of its own mode and difficulty, so every call counts and the loop
    // comes to an end.
    static void finishAllQuests() {
        const QuestBook book;
        for (const DailyQuest& quest : book.quests()) {
            while (!quest.isDone()) quest.countWin(quest.mode, quest.difficulty);
        }
    }

    void openQuests() {
        MonoBehave::hierarchy().dailyQuest().asFramePush();
        wait(1);
    }
};

TEST_F(PopupDailyQuestTest, AClaimHoldsWhenTheScreenIsLeftOrTheGameKilledAtOnce) {
    enterLobby(finishAllQuests);
    const std::uint32_t before = coins();
    openQuests();
    tap("classic/btnTake");
    tap("PopupDailyQuest/btnClose");
    openQuests();
    EXPECT_FALSE(see("classic/btnTake"));

    tap("story/btnTake");
    // The game is started again straight after the tap, with no wait between, so the claim must
    // already be stored by then.
    launch();
    wait(0.1);
    // Classic pays 150 coins and 40 points, story 75 and 20. Two of the five quests are claimed,
    // which leaves a count of 3.
    EXPECT_EQ(coins(), before + 150 + 75);
    EXPECT_EQ(Prefs::dailyQuestCount(), 3);
    EXPECT_EQ(Prefs::globalLanguagePoint(), 40 + 20);
}

// "75" and "225" end where "+ 20 LP" and "+ 60 LP" do, down the list, as the profile's achievement rewards do.
TEST_F(PopupDailyQuestTest, EveryQuestsCoinsAndPointsEndOnOneEdge) {
    enterLobby();
    openQuests();
    const Node& screen = MonoBehave::hierarchy().dailyQuest().node();
    std::set<std::string> prizes;
    std::vector<float> ends;
    for (const char* quest : {"classic", "story", "blitz", "marathon", "anyMode"}) {
        const Node& coins = screen.find(std::string(quest) + "/txtCoin");
        ASSERT_TRUE(coins.activeInHierarchy()) << quest;
        prizes.insert(coins.require<Text>().plainText());
        ends.push_back(lettersEnd(coins));
        ends.push_back(lettersEnd(screen.find(std::string(quest) + "/txtGlobalPoint")));
    }
    ASSERT_GE(prizes.size(), 3U) << "figures of one length prove nothing";
    const auto [nearest, farthest] = std::ranges::minmax(ends);
    EXPECT_NEAR(nearest, farthest, 1) << testing::PrintToString(prizes);
}

TEST_F(PopupDailyQuestTest, TheLastClaimLeavesTheClosingTextUntilTomorrow) {
    enterLobby(finishAllQuests);
    openQuests();
    for (const char* quest : {"classic", "story", "blitz", "marathon", "anyMode"}) tap(std::string(quest) + "/btnTake");
    EXPECT_FALSE(see("txtExplanion"));
    wait(4);
    EXPECT_TRUE(see("txtExplanion"));

    tap("PopupDailyQuest/btnClose");
    // The game keeps running while the clock moves on a day, so it is the reopened screen that has
    // to start the quests over.
    engine::platform().clock().skip(24 * 60 * 60);
    openQuests();
    EXPECT_FALSE(see("txtExplanion"));
    EXPECT_EQ(textOf("classic/txtDesc"), "Win 2 Easy rounds");
    EXPECT_EQ(textOf("classic/txtMode"), "Classic (0/2)");
    // Rounds past the aim do not push the figure over it.
    tap("PopupDailyQuest/btnClose");
    const QuestBook book;
    for (const DailyQuest& quest : book.quests()) {
        // Three wins against an aim of 2 must still read as 2 of 2.
        for (int win = 0; win < 3 && quest.key == "classic"; ++win) quest.countWin(quest.mode, quest.difficulty);
    }
    openQuests();
    EXPECT_EQ(textOf("classic/txtMode"), "Classic (2/2)");
}

}  // namespace
