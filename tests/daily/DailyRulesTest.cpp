/*
 * Checks the daily rules as pure functions with fixed inputs: seeds, counted times, points, shown
 * player counts and the countdown. The expected numbers are exact, so any change of rounding,
 * limits or wrapping shows here first.
 */
#include "daily/rules/DailyRules.h"

#include <gtest/gtest.h>

#include <climits>

#include "daily/rules/MonthlyContest.h"

namespace {

using namespace daily;

TEST(DailyRulesTest, TheSeedIsMadeOfTheDateAndTheMode) {
    // The month counts as 30 days: 2026 + 12 * 30 + 18 + 9999 = 12403. So 31 January and 1
    // February, both 61, share a seed.
    EXPECT_EQ(dailyPuzzleSeed("2026-12-18", PuzzleMode::classic), 12403);
    EXPECT_EQ(dailyPuzzleSeed("2026-12-18", PuzzleMode::blitz), 62398);
    EXPECT_EQ(dailyPuzzleSeed("2026-01-31", PuzzleMode::marathon), dailyPuzzleSeed("2026-02-01", PuzzleMode::marathon));
    // A month that is not a number counts as zero, and a sum past INT_MAX wraps.
    EXPECT_EQ(dailyPuzzleSeed("2026-x-18", PuzzleMode::classic), 2026 + 18 + 9999);
    EXPECT_EQ(dailyPuzzleSeed("2147483647-0-1", PuzzleMode::classic), INT_MIN + 9999);
    EXPECT_EQ(makeDailyPrefsKey("blitz", "de", {2026, 1, 5}), "blitz-de-2026-1-5");
}

TEST(DailyRulesTest, TheServersTimeCountsFromTenSecondsOverUpToTenMinutesOver) {
    for (const auto& [server, counted] :
         {std::pair{-5, 65'000}, {74'000, 65'000}, {75'000, 65'000}, {75'001, 75'001}, {700'000, 665'000}}) {
        EXPECT_EQ(checkedTime(65'000, server), counted) << server;
    }
    // The span crosses the wrap: 999 up to INT_MAX, 1 over it, 4000 more.
    EXPECT_EQ(serverSpan(INT_MAX - 999, INT_MIN + 4000), 5000);
}

TEST(DailyRulesTest, PointsFallWithTheTime) {
    const std::pair<int, int> cases[] = {{0, 390},       {60'000, 312},  {100'000, 260}, {110'000, 246},
                                         {120'490, 233}, {120'500, 196}, {200'000, 110}, {250'000, 55},
                                         {251'000, 50},  {9'000'000, 50}};
    for (const auto& [millis, points] : cases) EXPECT_EQ(calculateGlobalLeaderPointForDaily(millis), points) << millis;
}

TEST(DailyRulesTest, TheShownPlayerCountStartsLowButNeverBelowThePlayersRank) {
    EXPECT_EQ(firstShownPlayerCount(1000, 0, 0, 0), 950);
    EXPECT_EQ(firstShownPlayerCount(1000, 0, 0, 10), 990);
    EXPECT_EQ(firstShownPlayerCount(1000, 970, 0, 0), 970);
    EXPECT_EQ(firstShownPlayerCount(1000, 0, 980, 0), 1000);
    EXPECT_EQ(firstShownPlayerCount(59, 0, 0, 0), 59);
}

TEST(DailyRulesTest, TheCountdownShowsTheTrueTimeLeftAndStopsAtZero) {
    const CountdownUnits units{"{0}d", "{0}h", "{0} min", "{0} s"};
    const auto shown = [&](const char* date) { return countdownText(timeToMonthEnd(date).value(), units); };
    // From 22:15:05 to midnight is 1h 44 min 55 s, and 28 February adds the day. In 2028 the leap
    // day makes it two.
    EXPECT_EQ(shown("2026-2-27-22-15-5"), "<b>1d 1h 44 min 55 s</b>");
    EXPECT_EQ(shown("2028-02-28-00-00-00"), "<b>2d 0h 0 min 0 s</b>");
    EXPECT_EQ(shown("2026-12-31-23-00"), "<b>1h 0 min 0 s</b>");
    EXPECT_EQ(countdownText({-5000}, units), "<b>0h 0 min 0 s</b>");
    for (const char* nonsense : {"", "soon", "2026-13-01", "2026-02-30", "2147483647-2147483647-2147483647"}) {
        EXPECT_FALSE(timeToMonthEnd(nonsense)) << nonsense;
    }
}

}  // namespace
