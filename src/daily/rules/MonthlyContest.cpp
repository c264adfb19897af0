/*
 * Measures the time from a server date to the first moment of the next month, and writes such a
 * span as a countdown.
 */
#include "daily/rules/MonthlyContest.h"

#include <algorithm>

#include "core/util/Util.h"
#include "daily/rules/DateText.h"

namespace daily {

std::optional<engine::TimeSpan> timeToMonthEnd(std::string_view serverDate) {
    constexpr std::size_t kFields = 6;
    std::vector<int> parts = dateParts(serverDate);
    // Missing fields become 0, so a bare date means midnight, and surplus fields are dropped.
    parts.resize(kFields);
    const engine::DateTime now(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    if (now.year() != parts[0] || now.month() != parts[1] || now.day() != parts[2]) return std::nullopt;
    // In December this asks for month 13, which DateTime has to carry into January.
    return engine::DateTime(now.year(), now.month() + 1, 1) - now;
}

std::string countdownText(engine::TimeSpan left, const CountdownUnits& units) {
    left = std::max(left, engine::TimeSpan{});
    std::string text = left.days() > 0 ? Util::format(units[0], left.days()) + " " : "";
    text += Util::format(units[1], left.hours()) + " " + Util::format(units[2], left.minutes()) + " " +
            Util::format(units[3], left.seconds());
    return "<b>" + text + "</b>";
}

}  // namespace daily
