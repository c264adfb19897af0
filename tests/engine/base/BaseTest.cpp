/*
 * Exercises the engine's base helpers one by one: text, JSON, dates, numbers by language, signals
 * and the log. Apart from the last two, the tests are plain calls with an input and the expected
 * result, and share no state. They dwell on the edges: broken bytes, values out of range, and
 * callbacks that change the very thing that is calling them.
 */
#include <gmock/gmock.h>

#include <array>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Numbers.h"
#include "engine/base/Signal.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Utf8Test, CountsCharactersAndSurvivesBrokenBytes) {
    EXPECT_EQ(utf8::length("ЁЖİK😀"), 5);
    EXPECT_EQ(utf8::substr("ЁЖİK", 1, 2), "Жİ");
    EXPECT_EQ(utf8::substr("ЁЖ", 5), "");
    // Positions are counted in characters, both going in and coming out. In bytes the second match
    // would be at 5, as each of these letters takes two.
    EXPECT_EQ(utf8::find("ЁЖ ЁЖ", "ЁЖ", 1), 3);
    // In turn: a sequence cut short, an overlong form, a surrogate, and a byte that UTF-8 does not
    // use.
    for (const char* broken : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "a\xFF"}) EXPECT_FALSE(utf8::isValid(broken));
    // Both bytes of the unfinished sequence get a replacement character of their own, and the
    // letter after them is kept.
    EXPECT_EQ(utf8::sanitise("a\xE2\x82z"), "a\uFFFD\uFFFDz");
}

TEST(UnicodeTest, MapsCaseByLanguage) {
    EXPECT_EQ(unicode::toUpper("ılık iş", "tr"), "ILIK İŞ");
    EXPECT_EQ(unicode::toLower("ILIK İŞ", "tr"), "ılık iş");
    // The German ß becomes two letters, and the text grows from six characters to seven. The
    // second function keeps the ß, for callers that need the positions to stay the same.
    EXPECT_EQ(unicode::toUpper("fuß in", "de"), "FUSS IN");
    EXPECT_EQ(unicode::toUpperKeepingLength("fuß in", "de"), "FUß IN");
}

TEST(JsonTest, RefusesMalformedAndDeepInput) {
    EXPECT_TRUE(json::parse("{\"a\":").is_discarded());
    EXPECT_TRUE(json::parse("\"\xFF\"").is_discarded());
    // Nesting this deep could use up the stack of a recursive parser, so it must be refused and
    // not followed.
    EXPECT_TRUE(json::parse(std::string(100000, '[') + std::string(100000, ']')).is_discarded());
    EXPECT_TRUE(json::parseMessagePack(std::string(100000, '\x91') + '\x01').is_discarded());
    // The header announces an array of over two billion elements and none follow. The length must
    // not be believed before the data is there.
    EXPECT_TRUE(json::parseMessagePack("\xDD\x7F\xFF\xFF\xFF").is_discarded());
    EXPECT_EQ(json::dump(Json("a\xFF")), "\"a\uFFFD\"");
}

TEST(JsonTest, MembersOfTheWrongTypeOrRangeGiveTheFallback) {
    const Json object = json::parse(R"({"n": 7, "text": "7", "long": 5000000000, "huge": 1e300})");
    EXPECT_EQ(json::getInt(object, "n"), 7);
    // A number written as text is not converted, and 5000000000 does not fit an int, whose largest
    // value is 2147483647 here.
    for (const char* key : {"text", "long", "huge", "absent"}) EXPECT_EQ(json::getInt(object, key, -1), -1) << key;
    EXPECT_EQ(json::getString(json::parse("[1]"), "n", "none"), "none");
}

TEST(DateTimeTest, ReadsIsoDates) {
    EXPECT_EQ(DateTime::parseIso("2024-02-29"), DateTime(2024, 2, 29));
    // The offset is taken off to reach UTC: 01:30 at +02:00 is 23:30 of the day before, which in a
    // leap year is 29 February.
    EXPECT_EQ(DateTime::parseIso("2024-03-01T01:30:00.25+02:00").value().toIso(), "2024-02-29T23:30:00.250Z");
    for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-1-1", "2024-01-01T24:00", "2024-01-01T10:00Zx"}) {
        EXPECT_FALSE(DateTime::parseIso(bad)) << bad;
    }
}

TEST(DateTimeTest, FollowsTheCalendar) {
    const DateTime date(2024, 1, 31, 18);
    EXPECT_EQ(date.weekday(), Weekday::Wednesday);
    // February has no 31st, so the day is cut to the month's last one, and the hour stays.
    EXPECT_EQ(date.addMonths(1), DateTime(2024, 2, 29, 18));
    EXPECT_EQ(date.addDays(-31).dayOfYear(), 365);
    // Seconds before the epoch must round down, into the last day of 1969, and not towards zero.
    EXPECT_EQ(DateTime::fromEpochSeconds(-1).date(), DateTime(1969, 12, 31));
    // A count beyond the calendar is held at its last year and does not overflow.
    EXPECT_EQ(DateTime::fromEpochSeconds(INT64_MAX).year(), 9999);
    // Russian puts the month in another case beside a day than when it stands alone.
    EXPECT_EQ(date.format("d MMMM", "ru"), "31 января");
    EXPECT_EQ(DateTime::monthName(1, "ru"), "январь");
    EXPECT_EQ(DateTime::dayName(Weekday::Monday, "de"), "Montag");
    EXPECT_EQ(DateTime(2026, 6, 9).formatLocalised("dMMM", "de-DE"), "9. Juni");
    EXPECT_EQ(DateTime(2026, 6, 9).formatLocalised("dMMM", "en-US"), "Jun 9");
}

TEST(NumbersTest, FollowTheLanguage) {
    const std::string nbsp = "\u00A0";  // Languages that group with a blank never break a number there.
    const struct {
        const char* locale;
        std::string grouped, percent, first, fifteenth;
    } cases[] = {
        {"en-US", "50,000", "24%", "1st", "15th"},
        {"de-DE", "50.000", "24" + nbsp + "%", "1.", "15."},
        {"ru-RU", "50" + nbsp + "000", "24" + nbsp + "%", "1-е", "15-е"},
        {"tr-TR", "50.000", "%24", "1.", "15."},
        {"fr-FR", "50" + nbsp + "000", "24" + nbsp + "%", "1er", "15e"},
        {"id-ID", "50.000", "24%", "ke-1", "ke-15"},
    };
    for (const auto& [locale, grouped, percent, first, fifteenth] : cases) {
        EXPECT_EQ(numbers::grouped(50000, locale), grouped) << locale;
        EXPECT_EQ(numbers::percent(24, locale), percent) << locale;
        EXPECT_EQ(numbers::place(1, locale), first) << locale;
        EXPECT_EQ(numbers::place(15, locale), fifteenth) << locale;
    }
}

TEST(NumbersTest, CountsTakeTheLanguagesPluralForm) {
    const std::string words = "{0, plural, one {# слово} few {# слова} many {# слов} other {# слова}}";
    const struct {
        double count;
        const char* form;
    } russian[] = {{1, "{0} слово"}, {21, "{0} слово"}, {3, "{0} слова"},  {0, "{0} слов"},
                   {7, "{0} слов"},  {11, "{0} слов"},  {1.5, "{0} слова"}};
    // Only the form is chosen here: # turns into {0}, and the figure is put in later. In Russian
    // 21 goes with 1, but 11 goes with 7, and a fraction takes the form for other.
    for (const auto& [count, form] : russian) {
        const std::optional<double> counts[] = {count};
        EXPECT_EQ(numbers::choosePlurals(words, counts, "ru-RU"), form) << count;
    }
    const std::optional<double> one[] = {1.0};
    const std::optional<double> none[] = {std::nullopt};
    const std::string german = "{0, plural, =0 {Kein Wort} one {# Wort} other {# Wörter}} gefunden, {1}";
    EXPECT_EQ(numbers::choosePlurals(german, one, "de-DE"), "{0} Wort gefunden, {1}");
    // An exact match such as =0 wins over the plural category, which for zero in German would be
    // other.
    EXPECT_EQ(numbers::choosePlurals(german, std::array<std::optional<double>, 1>{0.0}, "de-DE"),
              "Kein Wort gefunden, {1}");
    // Without a count the form for other is used.
    EXPECT_EQ(numbers::choosePlurals(german, none, "de-DE"), "{0} Wörter gefunden, {1}");
    // A field that is not a plural field, or is not closed, stays as written.
    EXPECT_EQ(numbers::choosePlurals("{0} {0, plural, one {x}", one, "en-US"), "{0} {0, plural, one {x}");

    EXPECT_EQ(numbers::pluralProblem(words, "ru-RU"), "");
    // The many form is absent as well, but the report names the first one lacking.
    EXPECT_EQ(numbers::pluralProblem("{0, plural, one {# слово} other {# слова}}", "ru-RU"),
              "a plural field lacks the form \"few\"");
    EXPECT_EQ(numbers::pluralProblem("{0, plural, one {a}", "en-US"), "a plural field cannot be read");
    EXPECT_EQ(numbers::pluralProblem("{0, plural, other {# kata}}", "id-ID"), "");

    EXPECT_EQ(numbers::decimalSeparator("en-US"), ".");
    EXPECT_EQ(numbers::decimalSeparator("de-DE"), ",");
    EXPECT_EQ(numbers::decimalSeparator("ru-RU"), ",");
    EXPECT_EQ(numbers::decimal(5.15, 2, "fr-FR"), "5,15");
}

TEST(SignalTest, SkipsDeadOwnersAndSurvivesItsOwnDestruction) {
    auto signal = std::make_unique<Signal<int>>();
    Lifetime owner;
    Lifetime gone;
    std::vector<int> calls;
    // The first call revokes the owner of the next slot, which must then be skipped within the
    // same emission. The slot connected here waits for the next emission, or the signal would
    // already be gone after the first.
    signal->connect(owner, [&](int value) {
        calls.push_back(value);
        gone.revoke();
        signal->connect(owner, [&](int) { signal.reset(); });
    });
    signal->connect(gone, [&](int) { calls.push_back(-1); });

    signal->emit(1);
    ASSERT_TRUE(signal);
    signal->connect(owner, [&](int) { calls.push_back(-2); });
    // The first slot runs again, then the one added during the first emission destroys the signal.
    // The slot after that must not run, so -2 is not recorded.
    signal->emit(2);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST(LogTest, ReportsExceptionsAndDoesNotEchoAListenersOwnLines) {
    LogCapture captured;
    const Lifetime owner;
    // The listener logs an error from within the log. If its own lines came back to it, this would
    // go on without end.
    log::listen(owner, [](const log::Entry&) { log::error("from the listener"); });
    // The exception is caught and logged after the given label, and the result false tells the
    // caller that the work failed.
    EXPECT_FALSE(log::guarded("Loading", [] { throw std::runtime_error("no luck"); }));
    EXPECT_THAT(captured.errors, ElementsAre("Loading: no luck"));
}

}  // namespace
}  // namespace engine
