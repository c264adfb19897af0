/*
 * Takes the analytics manager through two runs of one installation against a live backend and
 * compares the database rows with what the runs should leave. Calls to settle() stand between the
 * steps, so that requests are through before the next step or query depends on them.
 */
#include "services/pellan/PellanManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/settings/Prefs.h"
#include "engine/platform/Clock.h"
#include "support/LiveServices.h"
#include "support/TestPlatform.h"

namespace {

TEST(PellanManagerLive, EachRunHasOneSessionWithItsPlayTime) {
    const LiveServices services({"--analytics"});
    const auto rows = [&](const std::string& query) { return services.sql(query, "analytics"); };
    TestPlatform platform(services.options());
    {
        PellanManager manager;
        manager.start();
        // Sent before settle() has let the start finish, so it is dropped: the last query of the
        // test finds LevelEnd alone.
        manager.SendEvent("too early", "", {});
        platform.settle();
        platform->clock().advance(300);
        manager.onPause(true);
        platform.settle();
        EXPECT_EQ(rows(R"(SELECT session_time, since_install, app_language FROM "PellanSession")"), "300|0|English");
        // The 120 seconds of the pause do not count: 300 before it and 60 after it make the 360
        // expected below.
        platform->clock().skip(120);
        manager.onPause(false);
        platform->clock().advance(60);
        manager.onQuit();
        EXPECT_EQ(rows(R"(SELECT session_time FROM "PellanSession")"), "360");
    }

    platform.restart();
    PellanManager manager;
    manager.start();
    for (const auto& [test, group] : {std::pair("layout", "A"), std::pair("hints", "B"), std::pair("layout", "C")}) {
        manager.SetAbTest(test, group);
        platform.settle();
        platform->clock().advance(5);
        manager.update();
        platform.settle();
    }
    manager.SendLevelEvent(PellanEvent::LevelEnd, 7, {{"mode", "zen"}});
    platform.settle();
    EXPECT_EQ(rows(R"(SELECT "objectId", ab_tests FROM "_User")"),
              Prefs::getStr("pellan_id") + R"(|{"hints": "B", "layout": "C"})");
    // In SQL, count(ab_tests) leaves out nulls, so of the two sessions just one carries the tests.
    EXPECT_EQ(rows(R"(SELECT count(*), count(ab_tests) FROM "PellanSession")"), "2|1");
    EXPECT_EQ(rows(R"(SELECT event_name, event_value, props->>'mode' FROM "PellanEvent")"), "LevelEnd|7|zen");
}

}  // namespace
