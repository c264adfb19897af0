#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/settings/FirebaseAbTest.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "services/Analytics.h"
#include "services/analytics/AnalyticsServices.h"
#include "support/HttpListener.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Groups = FirebaseAbTest::ABTestGroups;

constexpr double kHour = 3600;

class AnalyticsTest : public testing::Test {
protected:
    /// As at a new start of the game, before the analytics start.
    void launch() {
        services.reset();
        values.emplace();
        updates.clear();
        services.emplace(*values);
        services->onStarted = [this] { ++reports; };
        services->onUpdateAvailable = [this](bool forced) { updates.push_back(forced); };
    }

    void launchWithAddresses() {
        platform->settings().set("analyticsAddress", server.url("/platform"));
        platform->settings().set("secondAnalyticsAddress", server.url("/second"));
        platform->settings().set("attributionAddress", server.url("/attribution"));
        platform->settings().set("adjustEvents", R"({"game_marathon":"abc123"})");
        launch();
    }

    void startWithConfig(const std::string& params, int status = 200) {
        platform->settings().set("prefixRoot", server.url("/parse/"));
        server.reply(status, R"({"params":)" + params + "}");
        launch();
        Analytics::initFirebase("6.2", "player");
        platform.settle();
    }

    /// The events that reach a service when the batches are due, without their times.
    std::vector<std::string> received(const std::string& path) {
        platform->clock().advance(5);
        services->update();
        platform.settle();
        std::vector<std::string> events;
        for (const auto& request : server.requests()) {
            if (request.path != path) continue;
            engine::Json batch = engine::json::parse(request.body);
            for (engine::Json& event : batch["events"]) {
                event.erase("time");
                events.push_back(event.dump());
            }
        }
        return events;
    }

    HttpListener server;
    TestPlatform platform;
    std::optional<FirebaseAbTest> values;
    std::optional<AnalyticsServices> services;
    std::vector<bool> updates;
    int reports = 0;
};

TEST_F(AnalyticsTest, WithoutAddressesNothingLeavesAndTheGateOpensAtOnce) {
    launch();
    Analytics::initFirebase("6.2", "player");
    EXPECT_EQ(reports, 1);
    Analytics::evProfileOpened();
    platform->clock().advance(60);
    services->update();
    EXPECT_FALSE(platform->busy());
}

TEST_F(AnalyticsTest, BeforeTheStartOnlyTheSecondServiceHears) {
    launchWithAddresses();
    const LogCapture log;
    Analytics::evSetFont("Open-Sans (Bold)");
    Analytics::hint(3, 1);
    Analytics::screen("Main-Menu", "classic", 0);
    EXPECT_THAT(log.lines, ElementsAre("analytıcs event [set_font_Open_Sans ] was not sent."));
    EXPECT_THAT(received("/platform"), IsEmpty());
    EXPECT_THAT(received("/second"), ElementsAre(R"({"type":"event","name":"set_font_Open_Sans "})",
                                                 R"({"type":"event","name":"Screen","value":"Main-Menu"})"));
}

TEST_F(AnalyticsTest, RoundsScreensAndDaysReachTheirServices) {
    launchWithAddresses();
    Analytics::initFirebase("6.2", "player");
    Analytics::screen("Main-Menu", "classic", 0);
    Analytics::Round round{
        .language = "de", .mode = PuzzleMode::marathon, .metaMode = PuzzleMetaMode::timer, .category = "FOOD"};
    Analytics::begPuzzle(round);
    round.numPlayed = 1;
    Analytics::evGameComplete(round, true);
    round.mode = PuzzleMode::zen;
    Analytics::begPuzzle(round);
    Analytics::DetailedEventForDailyTab("open", Analytics::Day{.dt = engine::DateTime(2024, 5, 31)},
                                        LeaderboardTypes::cumulative);

    EXPECT_THAT(received("/platform"),
                testing::IsSupersetOf(
                    {R"({"type":"userId","value":"player"})",
                     R"({"type":"event","name":"New_screen_Main_Menu_classic","parameters":{"Main_Menu":0.0}})",
                     R"({"type":"event","name":"open","parameters":{"parameter":"12cumulative"}})",
                     R"({"type":"event","name":"game_begin","parameters":{"lang":"de","game_type":"marathon",)"
                     R"("game_type_meta":"timer","category":"FOOD","difficulty":"beginner","map_level":0,)"
                     R"("is_daily_puzzle":"False","game_mode_level":1}})"}));
    EXPECT_THAT(received("/second"),
                Contains(R"({"type":"event","name":"game_end","value":"language=de;game=marathon;difficulty=beginner;)"
                         R"(category=FOOD;UILayoutTestv1=Baseline;isDaily=False;isWin=True;game_mode_level=1;"})"));
    EXPECT_THAT(received("/attribution"), ElementsAre(R"({"type":"event","token":"abc123"})"));
}

TEST_F(AnalyticsTest, RoundStartsCountForAttributionWithTheGamesOwnTokens) {
    platform->settings().set("attributionAddress", server.url("/attribution"));
    launch();
    Analytics::initFirebase("6.2", "player");
    for (const PuzzleMode mode : {PuzzleMode::classic, PuzzleMode::mosaic}) Analytics::begPuzzle({.mode = mode});
    EXPECT_THAT(received("/attribution"), ElementsAre(R"({"type":"event","token":"q7ld2c"})"));
}

TEST_F(AnalyticsTest, RemoteValuesFillTheRecordAndBadOnesDoNotStopTheRest) {
    startWithConfig(R"({"UILayoutTestv1":"groupg","MosaicSpinGroup":"GroupA","timer_stop":true,"remoteNewList":"true",)"
                    R"("mosaicHintInitialCost":12.9,"mosaicHintIncrementalCost":"many"})");
    EXPECT_EQ(server.requests().at(0).path, "/parse/config");
    EXPECT_EQ(values->checkUILayoutTestv1(), Groups::Baseline);
    EXPECT_EQ(values->mosaicSpinGroup(), Groups::GroupA);
    EXPECT_TRUE(values->checkStopTimer() && values->checkRemoteList());
    EXPECT_EQ(values->mosaicHintInitialCost(), 12);
    EXPECT_EQ(values->mosaicHintIncrementalCost(), 0);
    EXPECT_EQ(values->checkHintCost(), 100);
}

TEST_F(AnalyticsTest, AMosaicCostThatTheServerLeavesOutIsZero) {
    startWithConfig(R"({"timer_stop":true})");
    EXPECT_TRUE(values->checkStopTimer());
    EXPECT_EQ(values->mosaicHintIncrementalCost(), 0);
    EXPECT_EQ(values->checkHintCost(), 100);
}

TEST_F(AnalyticsTest, ANegativeHintCostChangesNothing) {
    for (const auto& [sent, cost] : {std::pair{R"("-5")", 100}, {R"("abc")", 0}, {"40", 40}}) {
        platform->clock().skip(16 * 24 * kHour);
        startWithConfig(R"({"mosaicHintIncrementalCost":-1,"hint_cost_android":)" + std::string(sent) + "}");
        EXPECT_EQ(values->checkHintCost(), cost);
        EXPECT_EQ(values->mosaicHintIncrementalCost(), 20);
    }
}

TEST_F(AnalyticsTest, TheCacheLastsTwelveHoursOrOfflineFifteenDays) {
    const auto costAfter = [this](double hours, bool online) {
        platform->clock().skip(hours * kHour);
        platform->device().forceReachable(online);
        startWithConfig(R"({"hint_cost_android":1})", 500);
        return values->checkHintCost();
    };
    startWithConfig(R"({"hint_cost_android":40})");
    EXPECT_EQ(costAfter(11, true), 40);
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(costAfter(2, true), 100);
    EXPECT_EQ(costAfter(14 * 24, false), 40);
    EXPECT_EQ(costAfter(24, false), 100);
}

TEST_F(AnalyticsTest, OffersOrForcesAnUpdateOnceALaunch) {
    const std::pair<const char*, std::vector<bool>> cases[] = {
        {R"({"min_version_android":"6.10","last_version_android":"7.0"})", {true}},
        {R"({"min_version_android":"6.2","last_version_android":"6.3"})", {false}},
        {R"({"min_version_android":"5.9","last_version_android":""})", {}},
        {R"({"min_version_android":"7.0.1"})", {}}};
    for (const auto& [params, expected] : cases) {
        platform->clock().skip(16 * 24 * kHour);
        startWithConfig(params);
        Analytics::initFirebase("6.2", "player");
        EXPECT_EQ(updates, expected) << params;
    }
}

}  // namespace
