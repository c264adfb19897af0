/*
 * Keeps a date as one count of milliseconds since 1970 and works out the calendar fields from it
 * on demand. The field constructor and the arithmetic end in `fromEpochMilliseconds`, whose clamp
 * holds the count within years 1 to 9999. To read a field, the count is floored to a day, which
 * std::chrono turns into year, month and day; ICU writes the text for a language. `parseIso` lets
 * `IsoReader` note faults as it goes and judges them once at the end.
 */
#include "engine/base/DateTime.h"

#include <fmt/core.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kFirstMillisecond = -62'135'596'800'000;  // 0001-01-01
constexpr std::int64_t kLastMillisecond = 253'402'300'799'999;   // The end of 9999.
constexpr int kLastYear = 9999;

// Rounds down for a positive `by`, where plain division cuts towards zero. For -1 ms and a day,
// the quotient 0 with remainder -1 becomes -1, so the last millisecond of 1969 falls on 31
// December and not on 1 January.
std::int64_t floorDivide(std::int64_t value, std::int64_t by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

chrono::sys_days dayOf(const DateTime& date) {
    return chrono::sys_days(chrono::days(date.epochDays()));
}

icu::UnicodeString toIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

/// Takes the fields of an ISO date off the front of a text and remembers whether all were in range.
struct IsoReader {
    std::string_view rest;
    bool ok = true;

    bool skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }
    // `skip` stands first so that the character is consumed even after an earlier fault.
    void expect(char expected) { ok = skip(expected) && ok; }
    bool atDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    // Takes at most `digits` digits; fewer leave `digits` above 0 and count as a fault. The value
    // is returned even then, so callers read on and `ok` must be checked before the result is
    // used.
    int number(int digits, int lowest, int highest) {
        int value = 0;
        for (; digits > 0 && atDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
        ok = ok && digits == 0 && value >= lowest && value <= highest;
        return value;
    }

    TimeSpan timeOfDay() {
        std::int64_t total = number(2, 0, 23) * TimeSpan::kHour;
        expect(':');
        total += number(2, 0, 59) * TimeSpan::kMinute;
        if (skip(':')) total += number(2, 0, 59) * TimeSpan::kSecond;
        if (skip('.')) {
            // ".25" adds 2 * 100 + 5 * 10 = 250 ms. After three digits `unit` is 0, so finer
            // digits are consumed but add nothing.
            for (std::int64_t unit = 100; atDigit(); unit /= 10) total += number(1, 0, 9) * unit;
        }
        return {total};
    }

    TimeSpan zoneOffset() {
        const int sign = skip('+') ? 1 : skip('-') ? -1 : 0;
        if (sign == 0) {
            skip('Z');
            return {};
        }
        std::int64_t total = number(2, 0, 23) * TimeSpan::kHour;
        // The colon and the minutes are optional: "+05:30", "+0530" and "+05" are all read.
        if (skip(':') || atDigit()) total += number(2, 0, 59) * TimeSpan::kMinute;
        return {sign * total};
    }
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Counts months from year 0, so that a month out of range moves the year: month 13 of 2023 is
    // 2023 * 12 + 12 = 24288, which is January 2024. The clamp keeps the year within what
    // std::chrono can hold; its ends lie just outside years 1 to 9999, and the later clamp on
    // milliseconds brings them in.
    const std::int64_t months = std::clamp<std::int64_t>(std::int64_t{year} * 12 + month - 1, 0, (kLastYear + 1) * 12L);
    const chrono::sys_days first = chrono::year(static_cast<int>(months / 12)) / static_cast<int>(months % 12 + 1) / 1;
    const std::int64_t days = first.time_since_epoch().count() + day - 1;
    *this = fromEpochMilliseconds(days * TimeSpan::kDay + hour * TimeSpan::kHour + minute * TimeSpan::kMinute +
                                  second * TimeSpan::kSecond + millisecond);
}

DateTime DateTime::min() {
    return fromEpochMilliseconds(kFirstMillisecond);
}

DateTime DateTime::fromEpochSeconds(std::int64_t seconds) {
    // Goes through `addSeconds` because its clamp acts before the conversion to an integer, so
    // that a huge count cannot overflow when scaled to milliseconds.
    return DateTime().addSeconds(static_cast<double>(seconds));
}

DateTime DateTime::fromEpochMilliseconds(std::int64_t milliseconds) {
    DateTime result;
    result.milliseconds_ = std::clamp(milliseconds, kFirstMillisecond, kLastMillisecond);
    return result;
}

std::optional<DateTime> DateTime::parseIso(std::string_view text) {
    IsoReader reader{text};
    const int year = reader.number(4, 1, kLastYear);
    reader.expect('-');
    const int month = reader.number(2, 1, 12);
    reader.expect('-');
    // The month's length is the upper limit for the day, so 30 February is a fault. If the year or
    // month was already out of range, this still makes some date, which the check of `ok` below
    // discards.
    DateTime result(year, month, reader.number(2, 1, daysInMonth(year, month)));
    if (reader.skip('T') || reader.skip(' ')) {
        result = result + reader.timeOfDay();
        // The offset is taken off to reach UTC: 17:05+02:00 becomes 15:05.
        result = result - reader.zoneOffset();
    }
    if (!reader.ok || !reader.rest.empty()) return std::nullopt;
    return result;
}

int DateTime::daysInMonth(int year, int month) {
    // Building the date first carries a month out of range into its year, which `addMonths` relies
    // on: month 14 of 2023 is February 2024, with 29 days.
    const chrono::year_month_day first(dayOf(DateTime(year, month, 1)));
    return static_cast<int>(static_cast<unsigned>((first.year() / first.month() / chrono::last).day()));
}

int DateTime::year() const {
    return static_cast<int>(chrono::year_month_day(dayOf(*this)).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(dayOf(*this)).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(dayOf(*this)).day()));
}

int DateTime::dayOfYear() const {
    return epochDays() - DateTime(year(), 1, 1).epochDays() + 1;
}

Weekday DateTime::weekday() const {
    // `c_encoding` counts from 0 for Sunday, so the order of `Weekday` must stay as it is.
    return static_cast<Weekday>(chrono::weekday(dayOf(*this)).c_encoding());
}

TimeSpan DateTime::timeOfDay() const {
    return *this - date();
}

DateTime DateTime::date() const {
    return fromEpochMilliseconds(epochDays() * TimeSpan::kDay);
}

std::int64_t DateTime::epochSeconds() const {
    return floorDivide(milliseconds_, TimeSpan::kSecond);
}

int DateTime::epochDays() const {
    return static_cast<int>(floorDivide(milliseconds_, TimeSpan::kDay));
}

DateTime DateTime::addSeconds(double seconds) const {
    constexpr double kWholeRange = kLastMillisecond - kFirstMillisecond;
    // NaN would pass through the clamp, and `llround` has no defined result for it.
    if (std::isnan(seconds)) return *this;
    return *this + TimeSpan{std::llround(std::clamp(seconds * TimeSpan::kSecond, -kWholeRange, kWholeRange))};
}

DateTime DateTime::addMonths(int months) const {
    // The target may be below 1 or above 12; both `daysInMonth` and the constructor carry it into
    // the year. From 31 January 2023, one month on gives min(31, 28), so 28 February.
    const int target = month() + months;
    return DateTime(year(), target, std::min(day(), daysInMonth(year(), target))) + timeOfDay();
}

std::string DateTime::toIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", year(), month(), day(), hour(), minute(), second(),
                       millisecond());
}

std::string DateTime::format(std::string_view pattern, std::string_view locale) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale language(std::string(locale).c_str());
    // The calendar is set to GMT so that the stored count is written as it is, without a shift to
    // the machine's own time zone.
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), language, status);
    calendar.setGregorianChange(kFirstMillisecond, status);  // ICU would use the Julian calendar before 1582.
    icu::SimpleDateFormat formatter(toIcu(pattern), language, status);
    if (U_FAILURE(status)) return toIso();
    formatter.setCalendar(calendar);
    icu::UnicodeString text;
    std::string result;
    return formatter.format(static_cast<UDate>(milliseconds_), text).toUTF8String(result);
}

std::string DateTime::formatLocalised(std::string_view skeleton, std::string_view locale) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(std::string(locale).c_str(), status));
    if (U_FAILURE(status)) return toIso();
    std::string pattern;
    return format(generator->getBestPattern(toIcu(skeleton), status).toUTF8String(pattern), locale);
}

std::string DateTime::monthName(int month, std::string_view locale, bool abbreviated) {
    // In ICU patterns L is the month's name standing alone, which in some languages differs from
    // its form inside a date.
    return DateTime(1970, month, 1).format(abbreviated ? "LLL" : "LLLL", locale);
}

std::string DateTime::dayName(Weekday day, std::string_view locale, bool abbreviated) {
    // Weekdays count from Sunday as 0, so Wednesday, 3, lands on 7 January 1970.
    const DateTime aSunday(1970, 1, 4);
    return aSunday.addDays(static_cast<int>(day)).format(abbreviated ? "ccc" : "cccc", locale);
}

}  // namespace engine
