// Scrolling the daily tab's 120 cards and each ranking of 100 rows; the budget is 2 ms of own work a frame.
#include "OwnWork.h"
#include "Timings.h"
#include "core/Main.h"
#include "core/frames/FrameBase.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "engine/ui/ScrollView.h"
#include "support/LiveServices.h"
#include "support/Player.h"

namespace {

constexpr int kPlayers = 100;
constexpr int kFrames = 600;
constexpr double kLoadingSeconds = 4;

void fillTables() {
    const LiveServices& live = LiveServices::shared();
    live.clearScores();
    for (const char* table : {"DailyPuzzleClassic", "DailyPuzzleLeaderboard"}) {
        live.addRivals(table, "en", "2024-06-12", kPlayers);
    }
    live.sql(R"(INSERT INTO leader_points SELECT player, score, now(), this_month(), name, level, picture
                FROM daily_scores WHERE board = 'DailyPuzzleClassic')");
}

/// Taps along `way`, where "win" plays a daily round, and scrolls the view from end to end.
void scroll(benchmark::State& state, const char* layoutGroup, const char* viewName,
            const std::vector<std::string>& way) {
    fillTables();
    Player player;
    player.options.platform.settingsFile = LiveServices::shared().settingsFile();
    player.options.platform.remoteOverrides = {{"UILayoutTestv1", layoutGroup}};
    player.enterLobby([] {
        Prefs::globalFirstLogin(true);
        MonoBehave::main().me->level(90);
    });
    for (const std::string& step : way) {
        step == "win" ? player.finishRound() : player.tap(step);
        player.wait(kLoadingSeconds);
    }

    auto& view = FrameBase::frameTop()->find<engine::ScrollView>(viewName);
    if (view.maxOffset() <= 0) return state.SkipWithError("the list is empty");
    OwnWork work;
    work.frame();
    Timings frames;
    int frame = 0;
    for ([[maybe_unused]] auto run : state) {
        frames.measure([&] {
            view.setNormalizedPosition(1 - static_cast<float>(frame++) / kFrames);
            work.frame();
        });
    }
    frames.report(state);
}

#define SCROLL(name, group, view, ...) \
    BENCHMARK_CAPTURE(scroll, name, group, view, {__VA_ARGS__})->Iterations(kFrames)->Unit(benchmark::kMillisecond)

SCROLL(DailyTab, "GroupA", "dailyPuzzleScroll", "Daily");
SCROLL(Leaderboard, "Baseline", "ladderScroll", "btnDaily", "win", "btnLowerL");
SCROLL(CategoryLeaderboard, "GroupA", "ladderScroll", "Daily", "classic/actionButton", "win", "btnLowerL");
SCROLL(DailyLeaderboard, "GroupA", "ladderScroll", "Daily", "cumulativeLeaderboardButton");
SCROLL(GlobalLeaderBoard, "GroupA", "globalList", "btnGlobalBoard");

}  // namespace
