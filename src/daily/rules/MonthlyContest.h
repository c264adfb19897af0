// The monthly race for leader points: its prizes and the time that is left of it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

namespace daily {

/// Coins for the places 1 to 3.
inline constexpr std::array kMonthlyPrizes{50000, 25000, 10000};

constexpr bool isPrizePlace(std::int64_t place) {
    return place >= 1 && place <= std::ssize(kMonthlyPrizes);
}

/// From the server's "2026-02-27-22-15-05" to the end of that month. None when the text names no moment.
std::optional<engine::TimeSpan> timeToMonthEnd(std::string_view serverDate);
/// How a language writes a number of days, hours, minutes and seconds, such as "{0}d".
using CountdownUnits = std::array<std::string, 4>;
/// "<b>1d 1h 44m 55s</b>" with English units, without the days when there are none. It stops at zero.
std::string countdownText(engine::TimeSpan left, const CountdownUnits& units);

}  // namespace daily
