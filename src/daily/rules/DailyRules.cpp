/*
 * Small calculations on dates, clock readings, times and player counts, with no state kept between
 * calls. Times are passed in milliseconds, and the points are worked out in whole seconds. Several
 * results depend on exact integer or single-precision behaviour, so a rewrite that is equal on
 * paper can still change them.
 */
#include "daily/rules/DailyRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/settings/Conf.h"
#include "core/util/Util.h"
#include "daily/rules/DateText.h"

namespace daily {
namespace {

constexpr std::uint32_t kSeedDaysPerMonth = 30;
constexpr std::uint32_t kSeedPerMode = 9999;
constexpr int kBendingSide = 8;
constexpr int kStraightSide = 9;

constexpr std::int64_t kToleratedMillis = 10'000;
constexpr std::int64_t kMaxPenaltyMillis = 600'000;

constexpr int kParSeconds = 300;
constexpr int kFastSeconds = 120;
constexpr int kSlowSeconds = 250;
constexpr float kFastFactor = 1.3f;
constexpr float kSteadyFactor = 1.1f;
constexpr int kSlowPoints = 50;

constexpr int kExactBelowPlayers = 60;
constexpr float kShownShareToday = 0.95f;
constexpr float kShownShareEarlier = 0.99f;
constexpr float kRiseChanceToday = 0.15f;
constexpr float kRiseChanceYesterday = 0.05f;

}  // namespace

int dailyPuzzleSeed(std::string_view date, PuzzleMode mode) {
    // Unsigned, so a large sum wraps instead of overflowing. For "2026-12-18" and a mode of value
    // 0 it is 9999 + 2026 + 12 * 30 + 18 = 12403.
    std::uint32_t seed = kSeedPerMode * (static_cast<std::uint32_t>(mode) + 1);
    const std::vector<int> parts = dateParts(date);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        seed += static_cast<std::uint32_t>(parts[i]) * (i == 1 ? kSeedDaysPerMonth : 1);
    }
    return static_cast<int>(seed);
}

int boardSide(PuzzleMode mode) {
    return mode == PuzzleMode::freeDraw ? kBendingSide : kStraightSide;
}

std::string makeDailyPrefsKey(const std::string& key, const std::string& lang, engine::DateTime day) {
    return Conf::ladderFull(key + "-" + lang, day);
}

int serverSpan(int stamp, int reading) {
    // Unsigned subtraction gives the right span across the wrap: from 2147483647 to -2147483648 is
    // 1 millisecond.
    return static_cast<int>(static_cast<std::uint32_t>(reading) - static_cast<std::uint32_t>(stamp));
}

int checkedTime(int localMillis, int serverMillis) {
    // The 64-bit constants widen the sums, which therefore cannot overflow. With 60000 local, a
    // server time of 70000 still counts as 60000, 70001 counts as 70001, and 900000 is capped at
    // 660000.
    if (serverMillis <= localMillis + kToleratedMillis) return localMillis;
    return static_cast<int>(std::min<std::int64_t>(serverMillis, localMillis + kMaxPenaltyMillis));
}

int calculateGlobalLeaderPointForDaily(int millis) {
    const int seconds = Util::fmtDurLongForSecond(millis);
    // 120 seconds earn 233 points, 121 earn 196, 250 earn 55, and anything slower earns 50.
    if (seconds > kSlowSeconds) return kSlowPoints;
    // In single precision, where 180 times 1.3 falls just short of 234.
    const float factor = seconds <= kFastSeconds ? kFastFactor : kSteadyFactor;
    return static_cast<int>(static_cast<float>(kParSeconds - seconds) * factor);
}

int firstShownPlayerCount(int total, int alreadyShown, int playerRank, int dayIndex) {
    const float share = dayIndex == 0 ? kShownShareToday : kShownShareEarlier;
    // Of 200 players today 190 are shown, or more if more were shown before. A player ranked 195
    // lifts that to all 200, so that the rank does not exceed the count.
    const int shown = std::max(alreadyShown, static_cast<int>(std::ceil(share * static_cast<float>(total))));
    return shown < playerRank || total < kExactBelowPlayers ? total : shown;
}

float playerCountRiseChance(int dayIndex) {
    // Today is handled apart, which also keeps 0 out of the divisor. Yesterday has 0.05, and five
    // days back has 0.01.
    return dayIndex == 0 ? kRiseChanceToday : kRiseChanceYesterday / static_cast<float>(dayIndex);
}

std::optional<LeaderboardTypes> leaderboardTypeOf(PuzzleMode mode) {
    switch (mode) {
        case PuzzleMode::classic: return LeaderboardTypes::classic;
        case PuzzleMode::blitz: return LeaderboardTypes::blitz;
        case PuzzleMode::freeDraw: return LeaderboardTypes::freedraw;
        case PuzzleMode::marathon: return LeaderboardTypes::marathon;
        default: return std::nullopt;
    }
}

}  // namespace daily
