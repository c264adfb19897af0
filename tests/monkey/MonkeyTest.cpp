/*
 * Lets the random player make short runs, offline for each pair of device and layout group, then
 * twice against live services. A run fails on a returned fault or when the board was never
 * reached.
 */
#include "monkey/Monkey.h"

#include <gtest/gtest.h>

#include "support/LiveServices.h"

namespace {

constexpr int kShortStretch = 400;

void play(Monkey::Options options) {
    options.moves = kShortStretch;
    Monkey monkey(options);
    const std::optional<std::string> fault = monkey.run();
    // The message is evaluated only when the expectation fails, so an empty fault is not
    // dereferenced.
    EXPECT_FALSE(fault) << monkey.lastMoves() << *fault;
    EXPECT_TRUE(monkey.reached("Board")) << monkey.summary();
}

class MonkeyTest : public testing::TestWithParam<std::tuple<bool, std::string>> {};

TEST_P(MonkeyTest, MeetsNoFault) {
    const auto [tablet, layoutGroup] = GetParam();
    // The group's last character, plus 100 on a tablet: GroupA gives 65 or 165, Baseline 101 or
    // 201, so no two pairs share a seed.
    const auto seed = static_cast<std::uint32_t>(std::string_view(layoutGroup).back() + (tablet ? 100 : 0));
    play({.seed = seed, .tablet = tablet, .layoutGroup = layoutGroup});
}

INSTANTIATE_TEST_SUITE_P(Offline, MonkeyTest,
                         testing::Combine(testing::Bool(), testing::Values("Baseline", "GroupA", "GroupG")),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param) ? "Tablet" : "Phone") + std::get<1>(test.param);
                         });

TEST(MonkeyLive, MeetsNoFault) {
    const LiveServices services;
    play({.seed = 1, .settingsFile = services.settingsFile()});
    play({.seed = 2, .tablet = true, .layoutGroup = "GroupG", .settingsFile = services.settingsFile()});
}

}  // namespace
