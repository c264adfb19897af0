/*
 * Checks the text, number, time and direction helpers against tables of inputs and exact results.
 * The cases sit mostly at the edges, where rounding, overflow or bad input decides the answer.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

TEST(TextFormat, FillsTheCompositeNotation) {
    // The digits of D3 do not include the sign, so -5 becomes -005.
    EXPECT_EQ(Util::format("{1}{0:D2}|{2:D3}", 7, "x", -5), "x07|-005");
    // Widths count characters, not bytes: "ışı" has three and is padded with two spaces, on the
    // right for a negative width.
    EXPECT_EQ(Util::format("{0,-5}|{0,5}|{1:00.000}", "ışı", 1.5f), "ışı  |  ışı|01.500");
    EXPECT_EQ(Util::format("{0} {1} {2}", true, PuzzleMode::freeDraw, Ivec2(3, -1)), "True freeDraw [3, -1]");
}

TEST(TextFormat, LeavesWhatItCannotFillAndNeverFillsAnArgument) {
    // Double braces become single ones. A missing argument, an unknown name, an excessive width
    // and an unclosed brace stay as written.
    EXPECT_EQ(Util::format("{{0}} {1} {x} {0,999999} {0", "a"), "{0} {1} {x} {0,999999} {0");
    // The text is filled in one pass, so braces inside an argument are not taken for a
    // placeholder.
    EXPECT_EQ(Util::format("{0} {1}", "{1}", "b"), "{1} b");
}

TEST(Util, FormatsDurations) {
    const std::tuple<int, const char*, const char*, int> cases[] = {{0, "00:00", "00:00.00", 0},
                                                                    {1'499, "00:01", "00:01.49", 1},
                                                                    {1'500, "00:01", "00:01.50", 2},
                                                                    {59'999, "00:59", "00:59.99", 60},
                                                                    {61'234, "01:01", "01:01.23", 61},
                                                                    {3'599'999, "59:59", "59:59.99", 3600},
                                                                    {3'661'050, "01:01:01", "01:01:01.05", 3661},
                                                                    {-20, "00:00", "00:00.00", 0}};
    // The two texts cut off what they cannot show, while the number of seconds is rounded: 1,499
    // gives 1 but 1,500 gives 2. Hours appear only once there is one, and negative times read as
    // zero.
    for (const auto& [millis, brief, full, seconds] : cases) {
        EXPECT_EQ(Util::fmtDurShort(millis), brief);
        EXPECT_EQ(Util::fmtDurLong(millis), full);
        EXPECT_EQ(Util::fmtDurLongForSecond(millis), seconds);
    }
}

TEST(Util, ATimedStepThatThrowsIsLoggedAndStillTimed) {
    const TestPlatform platform;
    const LogCapture log;
    Util::timed("init x", [] { throw std::runtime_error("boom"); });
    // The exception goes no further than the log, and the timing line still follows it.
    EXPECT_THAT(log.lines, testing::ElementsAre("######## exception: init x - boom",
                                                "init x               took 00.000 seconds..."));
}

TEST(Util, SnapsDragsToDirections) {
    const std::tuple<engine::Vec2, Gravity, Gravity> cases[] = {{{1, -0.01f}, Gravity::right, Gravity::right},
                                                                {{1, 0.5f}, Gravity::topRight, Gravity::right},
                                                                {{0, 1}, Gravity::top, Gravity::top},
                                                                {{-1, 0.4f}, Gravity::left, Gravity::left},
                                                                {{-1, -1.1f}, Gravity::bottomLeft, Gravity::bottom},
                                                                {{1, -0.9f}, Gravity::bottomRight, Gravity::right}};
    // Eight directions split at 22.5 degrees: (1, 0.5) is at about 26.6 and snaps to the corner,
    // (-1, 0.4) is about 21.8 off the axis and does not. With four directions the longer axis
    // wins.
    for (const auto& [drag, ofEight, ofFour] : cases) {
        EXPECT_EQ(Util::gravityFromDirectionClamped(drag), ofEight);
        EXPECT_EQ(Util::gravityForMosaicFromDirectionClamped(drag), ofFour);
    }
    EXPECT_EQ(Util::signFromGravity(Gravity::mask), Ivec2(1, 1));
    // Angles run counterclockwise from the right.
    EXPECT_EQ(Util::angleFromGravity(Gravity::bottomLeft), 225);
    EXPECT_EQ(Util::angleFromGravity(Gravity::mask), 0);
    EXPECT_EQ(Util::directionFromGravity(Gravity::center), (engine::Vec2{1, 0}));
}

TEST(Ext, WritesOrdinalsAndPercentages) {
    for (const std::string expected : {"1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "112th", "0", "-3"}) {
        // stoi() stops at the first letter, so the expected text also supplies the input: "21st"
        // gives 21.
        EXPECT_EQ(Ext::withOrdinal(std::stoi(expected)), expected);
    }
    EXPECT_EQ(Ext::toPercentStr(0.125f), "12%");
    EXPECT_EQ(Ext::grouped(50000), "50,000");
    EXPECT_EQ(Ext::toPercent(1.7f), 100);
}

TEST(Ext, ReadsOutsideValuesOrTheDefault) {
    EXPECT_EQ(Ext::asInt("-7"), -7);
    // The whole text must be a number that fits an int; a valid beginning such as the 12 in "12a"
    // is not enough.
    for (const char* bad : {"12a", "", "1.5", "99999999999"}) EXPECT_EQ(Ext::asInt(bad, 4), 4) << bad;

    EXPECT_FALSE(Ext::toJsonDict("[1]"));
    const auto dict = Ext::toJsonDict(R"({"a":2.5,"b":3.5,"none":null,"big":9007199254740993,"text":"12"})");
    ASSERT_TRUE(dict);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Ext::tryOrDef(*dict, "a", 0), 2);
    EXPECT_EQ(Ext::tryOrDef(*dict, "b", 0), 4);
    EXPECT_EQ(Ext::tryOrDef(*dict, "text", 0), 12);
    EXPECT_EQ(Ext::tryOrDef(*dict, "none", "default"), "default");
    EXPECT_EQ(Ext::tryOrDef(*dict, "big", -1), -1);
    // This is 2^53 + 1, which a double cannot hold, so it must be read as an integer all the way.
    // As an int it does not fit, hence the default above.
    EXPECT_EQ(Ext::tryOrDef(*dict, "big", std::int64_t{0}), 9007199254740993);
}
