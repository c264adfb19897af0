/*
 * Plays the calendar and the lobby's daily button against the live backend, from starting a day to
 * reading its ranking. The tests arrive as a named player, win or lose a round, then compare the
 * labels on screen with rows written straight into daily_scores or with the calls counted by the
 * proxy. Waiting for the server to settle before reading labels is essential, as the rankings are
 * filled from its answers. The last test swaps the backend for a small local server so that it can
 * dictate the reply.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/widgets/BusyIndicator.h"
#include "daily/DailyLive.h"
#include "daily/LeaderboardOverview.h"
#include "puzzle/Puzzle.h"
#include "services/social/FacebookUtil.h"

namespace {

using testing::ElementsAre;

class CalendarLive : public DailyLive {
protected:
    void openCalendar(PuzzleMode mode = PuzzleMode::classic) {
        openMode(mode);
        tap("tabDaily");
        settle();
    }

    void waitForRanking() {
        waitFor("Leaderboard");
        settle();
        wait(1);
    }
};

TEST_F(CalendarLive, APlayedDayOpensItsRankingWhereATieIsNotTakenForThePlayer) {
    arrive("Ada", "Baseline");
    openCalendar(PuzzleMode::marathon);
    tap("2024-05-14");
    win();
    const std::string time = live.sql("SELECT score FROM daily_scores WHERE day = '2024-05-14'");
    // The rival gets the very time that was stored for Ada, which makes a true tie. Its order is
    // not fixed, hence the unordered comparison of names below.
    live.addRivals("DailyPuzzleMarathon", "en", "2024-05-14", 1, std::stoi(time));

    tap("btnLowerL");
    waitForRanking();
    EXPECT_EQ(textOf("txtHeaderDate"), "14\nTUE");
    EXPECT_EQ(textOf("btnAll"), "All (2)");
    EXPECT_THAT(textsOf("txtName"), testing::UnorderedElementsAre("Ada", "Mira 1"));
    back();
    waitFor("Calendar");

    // A day already played leads to its ranking when tapped, not to another round.
    tap("2024-05-14");
    waitForRanking();
}

TEST_F(CalendarLive, TodaysButtonActsOnceForEachPress) {
    arrive("Ada", "Baseline");
    tap("btnDaily");
    win();
    tap("btnLowerL");
    waitForRanking();
    tap("btnClose");
    waitFor("newLobby");
    // Closing the ranking must leave the lobby as the one open frame; a press handled twice would
    // have stacked another.
    EXPECT_EQ(FrameBase::numFrames, 1);

    arrive("Bob", "Baseline");
    tap("btnDaily");
    win(5);
    tap("btnLowerR");
    // Bob has played today, so the same button now opens the ranking. His five extra seconds put
    // him behind Ada.
    tap("btnDaily");
    waitForRanking();
    EXPECT_THAT(textsOf("txtName"), ElementsAre("Ada", "Bob"));
    EXPECT_EQ(textOf("txtPlayerPosition"), "2.");
}

TEST_F(CalendarLive, TheFriendsTabListsOnlyFriendsWhileAllKeepsItsCount) {
    live.addRivals("DailyPuzzleClassic", "en", kToday, 6, 100'000);
    live.sql("UPDATE daily_scores SET social_id = '1002' WHERE name = 'Mira 4'");
    arrive("Ada", "Baseline");
    tap("btnDaily");
    win();
    tap("btnLowerL");
    waitForRanking();
    EXPECT_FALSE(see("btnFriends"));
    tap("btnClose");

    auto& friends = MonoBehave::main().fu->cachedFriends;
    // A fresh list with one friend, whose id was given to Mira 4 above, is what makes the friends
    // tab appear.
    friends = std::make_shared<std::vector<SlimUser>>(1);
    friends->front().facebookId("1002");
    tap("btnDaily");
    tap("btnFriends");
    EXPECT_THAT(textsOf("txtName"),
                testing::AllOf(testing::Contains("Mira 4"), testing::Not(testing::Contains("Mira 1"))));
    // The count is the six rivals and Ada, although the list shown is now the friends' one.
    EXPECT_EQ(textOf("btnAll"), "All (7)");
}

TEST_F(CalendarLive, ALostDailyPostsNothingAndTheNextRoundIsAnOrdinaryOne) {
    arrive("Ada", "Baseline");
    openCalendar(PuzzleMode::blitz);
    tap(kToday);
    waitForRound();
    EXPECT_TRUE(board().puzzle->isDaily);
    board().puzzle->endOfRound(false);
    // A lost daily gets the ordinary result popup, not the daily one that win() waits for.
    waitFor("PopupGameResult");
    EXPECT_EQ(proxy.count("setDailyScore"), 0);
}

TEST_F(CalendarLive, WithoutItsDaysTheCalendarSaysSoAndLeaves) {
    arrive("Ada", "Baseline");
    proxy.fail();
    tap("btnDaily");
    dismiss("WARN#Something-went-wrong");
    openCalendar();
    dismiss("WARN#Something-went-wrong");
    waitFor("SubCatScreen");
    proxy.restore();
    // Once the backend is back, opening the tab again is enough; no restart is needed.
    tap("tabDaily");
    tap(kToday);
    waitForRound();
}

TEST_F(CalendarLive, OnlyAModeWithADailyTableOffersItsCalendarWhichEndsItsWait) {
    arrive("Ada", "Baseline");
    openMode(PuzzleMode::reveal);
    EXPECT_FALSE(see("tabDaily"));
    back();
    waitFor("newLobby");

    openCalendar(PuzzleMode::blitz);
    waitFor("Calendar");
    wait(2);
    EXPECT_FALSE(MonoBehave::hierarchy().busyIndicator().activeSelf());
    EXPECT_TRUE(see(kToday));
}

TEST_F(GameTest, ADailyOverviewOfFewerThanThirtyDaysIsAFailedDownload) {
    const HttpListener server([](const HttpListener::Request& request) {
        const int status = request.path == "/users" ? 201 : 200;
        return HttpListener::Reply{status, R"({"objectId": "a", "sessionToken": "t", "result": {"DailyPuzzleClassic":
                                           [{"date_of_puzzle": "2024-06-12", "user_count": 1, "user_rank": 0}]}})"};
    });
    options.platform.settingsFile = folder().path("settings.json");
    // The settings must be written before the game starts, as they point it at the local server.
    std::ofstream(options.platform.settingsFile) << R"({"prefixRoot": ")" << server.url() << "\"}";
    enterLobby();
    // Without this check a failed login could pass for the failed download that is being tested.
    ASSERT_TRUE(MonoBehave::main().db->isLoggedIn());
    // Empty means no answer yet, which keeps a callback with false apart from no callback at all.
    std::optional<bool> passed;
    std::make_shared<LeaderboardOverview>()->downloadDailyTabPuzzle(LeaderboardTypes::classic,
                                                                    [&](bool ok) { passed = ok; });
    waitUntil([&] { return passed.has_value(); }, "the overview");
    EXPECT_EQ(passed, false);
}

}  // namespace
