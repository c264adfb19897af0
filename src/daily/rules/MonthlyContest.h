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
/// "1D:1H:44M:<b>55S</b>", without the days when there are none. It stops at zero.
std::string countdownText(engine::TimeSpan left);

}  // namespace daily
