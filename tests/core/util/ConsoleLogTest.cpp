// What the game writes to its console: a line for each event that a player would care about. Replies, timings and
// steps are for the developer, at debug level, which the console shows only with --verbose.
#include <gmock/gmock.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "support/GameProcess.h"
#include "support/GameTest.h"
#include "support/LiveServices.h"
#include "support/TempDir.h"

namespace {

using engine::log::Entry;
using engine::log::Level;

bool mentions(const Entry& entry, const std::string& text) {
    return entry.message.find(text) != std::string::npos;
}

class ConsoleLog : public GameTest {
protected:
    ConsoleLog() {
        engine::log::listen(listening_, [this](const Entry& entry) {
            const std::lock_guard lock(mutex_);
            entries_.push_back(entry);
        });
    }

    std::vector<Entry> entries() {
        const std::lock_guard lock(mutex_);
        return entries_;
    }

private:
    std::mutex mutex_;
    std::vector<Entry> entries_;
    engine::Lifetime listening_;
};

TEST_F(ConsoleLog, AStartWithTheDailyOverviewsTakesAFewShortLines) {
    constexpr std::size_t kAtMostLines = 6;
    constexpr std::size_t kAtMostCharacters = 160;
    options.platform.settingsFile = LiveServices::shared().settingsFile();
    enterLobby();
    waitUntil(
        [&] { return std::ranges::any_of(entries(), [](const Entry& e) { return mentions(e, "getOverview30Days"); }); },
        "the daily overviews");

    std::vector<std::string> shown;
    for (const Entry& entry : entries()) {
        if (mentions(entry, "getOverview30Days") || mentions(entry, " took "))
            EXPECT_EQ(entry.level, Level::Debug) << entry.line();
        if (entry.level == Level::Debug) continue;
        shown.push_back(entry.line());
        EXPECT_LE(entry.line().size(), kAtMostCharacters) << entry.line();
    }
    EXPECT_LE(shown.size(), kAtMostLines) << testing::PrintToString(shown);
}

TEST(ConsoleLogProgram, ShowsTheStartUpStepsOnlyWhenVerbose) {
    for (const bool verbose : {false, true}) {
        const TempDir data;
        std::vector<std::string> options{"--data", data.path()};
        if (verbose) options.emplace_back("--verbose");
        GameProcess game(options, GameProcess::Pace::stepped);
        // The steps run before the first command is answered.
        game.run({{"do", "wait"}, {"seconds", 1}});
        EXPECT_EQ(game.log().find(" took ") != std::string::npos, verbose) << game.log();
    }
}

}  // namespace
