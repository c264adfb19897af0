// The day of the dailies, of the calendar and of the quests is the player's own, also where UTC is on another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "backend/DBParse.h"
#include "core/Hierarchy.h"
#include "core/settings/Prefs.h"
#include "daily/DailyServices.h"
#include "daily/quests/PopupDailyQuest.h"
#include "support/GameTest.h"

namespace {

/// The process's time zone for as long as it lives, written as POSIX has it: "JST-9" is nine hours east of UTC.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* before = std::getenv("TZ")) before_ = before;
        set(zone);
    }
    ~TimeZone() { set(before_ ? before_->c_str() : nullptr); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    static void set(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> before_;
};

using LocalDayTest = GameTest;

TEST_F(LocalDayTest, IsTheDateOfTheDevicesTimeZone) {
    struct Case {
        const char* zone;
        engine::DateTime utc;
        engine::DateTime local;
    };
    // Just after midnight east of UTC, and just before it west of UTC.
    for (const auto& [zone, utc, local] :
         {Case{"JST-9", {2024, 6, 11, 15, 30}, {2024, 6, 12}}, Case{"EST5", {2024, 6, 12, 4, 30}, {2024, 6, 11}}}) {
        SCOPED_TRACE(zone);
        const TimeZone inZone(zone);
        options.platform.now = utc;
        options.platform.dataDir = folder().path(zone);
        // Progress on a quest earlier on the same local day.
        enterLobby([&] {
            Prefs::dailyQuestDate(local.format("yyyy-MM-dd") + " 00:00:00");
            Prefs::setInt("classiceasy", 1);
        });

        EXPECT_EQ(daily::today(), local);
        DBParse::OverviewSpec calendarDay;
        calendarDay.dt(local);
        EXPECT_TRUE(calendarDay.isToday());
        MonoBehave::hierarchy().dailyQuest().asFramePush();
        wait(1);
        EXPECT_EQ(Prefs::getInt("classiceasy"), 1);
        // The zone changes only while no game runs, whose threads could be reading it.
        EXPECT_EQ(driver().takeErrors(), std::vector<std::string>());
        kill();
    }
}

}  // namespace
