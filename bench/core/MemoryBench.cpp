// The game's memory beside that of a bare window. The aim is 60 MB more at most, and no growth over 200 rounds.
// It reads the whole process's figure, so it is only true when run alone, as scripts/bench does.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "engine/app/Window.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "support/Player.h"

namespace {

// Measures resident memory twice in windows of the same size: once with only a filled rectangle
// drawn, once while a player goes through 200 rounds. The long run notes the highest figure seen
// after any shown frame, and a separate figure every 50 rounds, so that growth shows up as a rise
// between those.
constexpr engine::Vec2 kWindow{540, 960};
constexpr int kRounds = 200;
/// By then every screen on the way has been built.
constexpr int kSettledAfter = 50;
constexpr std::array kModes{PuzzleMode::classic,   PuzzleMode::reveal,   PuzzleMode::blitz,  PuzzleMode::freeDraw,
                            PuzzleMode::zen,       PuzzleMode::marathon, PuzzleMode::mosaic, PuzzleMode::arcade,
                            PuzzleMode::challange, PuzzleMode::adventure};

// The second field of statm is the resident size in pages, so the first is read only to get past
// it. With pages of 4096 bytes, 25,000 of them give 102.4 MB. If the file can't be read, the
// result is 0.
double residentMegabytes() {
    double total = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> total >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void memoryOfABareWindow(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        engine::Window window(engine::Window::Offscreen{kWindow});
        SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
        window.finish();
        state.counters["MB"] = residentMegabytes();
    }
}
BENCHMARK(memoryOfABareWindow)->Iterations(1)->Unit(benchmark::kSecond);

void memoryOver200Rounds(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    engine::Window window(engine::Window::Offscreen{kWindow});
    Player player;
    player.enterLobby([] { engine::platform().audio().openDevices(); });
    double peak = 0;
    const auto show = [&] {
        window.present(engine::scene());
        window.finish();
        peak = std::max(peak, residentMegabytes());
    };

    for (int round = 1; state.KeepRunning(); ++round) {
        show();
        // The mode changes every round and the difficulty every ten, so all 40 pairs come up once
        // in 40 rounds, five times in the whole run. Round 1 plays reveal at difficulty 0, round
        // 10 classic at difficulty 1.
        player.startRound(kModes[round % kModes.size()], static_cast<Difficulty>(round / kModes.size() % 4));
        while (player.findWord()) show();
        // Without this wait, the loop below could press back before the result has appeared.
        player.waitUntil([] { return drive::dialogName().has_value(); }, "the result");
        while (drive::dialogName() || drive::frameName() != "newLobby") {
            show();
            player.back();
            player.wait(1);
        }
        // Taken back in the lobby with no dialog open, so that the four figures compare like with
        // like.
        if (round % kSettledAfter == 0) state.counters["MB_after_" + std::to_string(round)] = residentMegabytes();
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(memoryOver200Rounds)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
