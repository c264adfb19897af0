// The longest frame of opening each reward screen for the first time; the budget is 30 ms.
#include "OwnWork.h"
#include "Timings.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "daily/quests/PopupDailyQuest.h"
#include "support/Player.h"

namespace {

// Starts a new player for each run, lets the game settle, then times the 120 frames that follow
// the opening of a screen. The opening call is timed as part of the first of them, so work done
// there counts as well.
constexpr double kStartUpSeconds = 12;
constexpr int kOpeningFrames = 120;

void openRewardScreen(benchmark::State& state, void (*open)()) {
    Timings frames;
    for ([[maybe_unused]] auto run : state) {
        Player player;
        player.launch();
        player.wait(kStartUpSeconds);
        OwnWork work;
        work.frame();
        for (int i = 0; i < kOpeningFrames; ++i) {
            frames.measure([&] {
                if (i == 0) open();
                work.frame();
            });
        }
    }
    // The frames of all three runs are pooled: of 360 samples, the 99th percentile is the one at
    // index 356.
    frames.report(state);
}

void levelUp() {
    MonoBehave::main().me->levelUp();
}
void gameLevelUp() {
    MonoBehave::main().me->levelUpGroupG();
}
void quests() {
    MonoBehave::hierarchy().dailyQuest().asFramePush();
}

BENCHMARK_CAPTURE(openRewardScreen, LevelUp, levelUp)->Iterations(3);
BENCHMARK_CAPTURE(openRewardScreen, LevelUpGroupG, gameLevelUp)->Iterations(3);
BENCHMARK_CAPTURE(openRewardScreen, PopupDailyQuest, quests)->Iterations(3);

}  // namespace
