// A date and time of day on the civil calendar, to the millisecond. It has no zone: its source says which it is in.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// The difference between two dates.
struct TimeSpan {
    static constexpr std::int64_t kSecond = 1000;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    std::int64_t milliseconds = 0;

    constexpr double totalSeconds() const { return static_cast<double>(milliseconds) / kSecond; }
    constexpr double totalMinutes() const { return static_cast<double>(milliseconds) / kMinute; }
    constexpr double totalHours() const { return static_cast<double>(milliseconds) / kHour; }
    constexpr double totalDays() const { return static_cast<double>(milliseconds) / kDay; }

    // The components, each cut towards zero: 26 hours are 1 day and 2 hours.
    constexpr int days() const { return static_cast<int>(milliseconds / kDay); }
    constexpr int hours() const { return static_cast<int>(milliseconds % kDay / kHour); }
    constexpr int minutes() const { return static_cast<int>(milliseconds % kHour / kMinute); }
    constexpr int seconds() const { return static_cast<int>(milliseconds % kMinute / kSecond); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// Years run from 1 to 9999; results outside are clamped.
class DateTime {
public:
    /// 1 January 1970, 00:00.
    constexpr DateTime() = default;
    /// Months and days count from 1. A field out of its range carries over: month 13 is next January.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime min();
    static DateTime fromEpochSeconds(std::int64_t seconds);
    static DateTime fromEpochMilliseconds(std::int64_t milliseconds);
    /// Reads "2024-03-09", optionally with "T17:05[:30[.250]]" and "Z" or an offset, which is taken off to give UTC.
    static std::optional<DateTime> parseIso(std::string_view text);
    static int daysInMonth(int year, int month);

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return static_cast<int>(timeOfDay().milliseconds % TimeSpan::kSecond); }
    /// 1 for the first of January.
    int dayOfYear() const;
    Weekday weekday() const;
    TimeSpan timeOfDay() const;
    /// Midnight of the same day.
    DateTime date() const;

    std::int64_t epochSeconds() const;
    std::int64_t epochMilliseconds() const { return milliseconds_; }
    /// Whole days since 1 January 1970.
    int epochDays() const;

    DateTime addSeconds(double seconds) const;
    DateTime addMinutes(double minutes) const { return addSeconds(minutes * 60); }
    DateTime addHours(double hours) const { return addMinutes(hours * 60); }
    DateTime addDays(double days) const { return addHours(days * 24); }
    /// Keeps the day where the new month has it, and takes the last one otherwise.
    DateTime addMonths(int months) const;

    DateTime operator+(TimeSpan span) const { return fromEpochMilliseconds(milliseconds_ + span.milliseconds); }
    DateTime operator-(TimeSpan span) const { return fromEpochMilliseconds(milliseconds_ - span.milliseconds); }
    TimeSpan operator-(DateTime other) const { return {milliseconds_ - other.milliseconds_}; }
    constexpr auto operator<=>(const DateTime&) const = default;

    /// "2024-03-09T17:05:30.250Z".
    std::string toIso() const;
    /// By an ICU pattern such as "yyyy-MM-dd" or "d MMMM".
    std::string format(std::string_view pattern, std::string_view locale = "en") const;
    /// The fields of an ICU skeleton such as "yMMMd", ordered and punctuated as the language does.
    std::string formatLocalised(std::string_view skeleton, std::string_view locale) const;

    // Names as they stand alone, in a heading.
    static std::string monthName(int month, std::string_view locale, bool abbreviated = false);
    static std::string dayName(Weekday day, std::string_view locale, bool abbreviated = false);

private:
    std::int64_t milliseconds_ = 0;
};

}  // namespace engine
