// The largest board there is: an advanced round on a tablet.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "OwnWork.h"
#include "Timings.h"
#include "board/Board.h"
#include "engine/app/Window.h"
#include "engine/scene/Input.h"
#include "support/Player.h"
#include "support/Rounds.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr int kFrames = 1200;
constexpr int kRounds = 50;

void playLargestBoard(Player& player) {
    player.options.platform.deviceClass = engine::DeviceClass::Tablet;
    rounds::launch(player);
    rounds::play(PuzzleMode::classic, Difficulty::advanced);
}

/// With half the words found, the finger circles the middle of the board: the run is rebuilt in most frames.
template <class Frame>
void measureDrag(benchmark::State& state, Player& player, Frame frame) {
    Board& board = rounds::board();
    for (std::size_t i = 0; i < board.words.size() / 2; ++i) player.findWord();
    engine::Input& input = engine::scene().input();
    const Vec2 middle = board.ssBoard.center();
    frame();

    Timings timings;
    float angle = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (!board.lineAccum.inProgress()) {
            input.release(middle);
            input.press(middle);
        }
        angle += 0.2f;
        input.move(middle + Vec2{std::cos(angle), std::sin(angle)} * board.ssBoard.xradius());
        timings.measure(frame);
    }
    timings.report(state);
    state.counters["cells"] = board.cellDims.x * board.cellDims.y;
}

void boardDragOwnWork(benchmark::State& state) {
    Player player;
    playLargestBoard(player);
    OwnWork work;
    measureDrag(state, player, [&work] { work.frame(); });
    state.counters["draw_calls"] = work.drawCalls();
}
BENCHMARK(boardDragOwnWork)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

/// Presented to a real window on a virtual display, where only what changed is drawn again.
void boardDragWholeFrame(benchmark::State& state) {
    Player player;
    playLargestBoard(player);
    const VirtualDisplay display({1280, 1024});
    setenv("DISPLAY", display.name().c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    // The frame's own time, not the wait for the display's beat.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    engine::Window window("Lumigrid", engine::scene().screenSize());
    measureDrag(state, player, [&window] {
        engine::scene().runFrame(drive::Driver::kFrameSeconds);
        window.present(engine::scene());
        window.finish();
    });
}
BENCHMARK(boardDragWholeFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Generating the grid, building the board, and its first frame.
void boardBuildRound(benchmark::State& state) {
    Player player;
    playLargestBoard(player);
    OwnWork work;
    Timings timings;
    int seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        timings.measure([&] {
            rounds::play(PuzzleMode::classic, Difficulty::advanced, ++seed);
            work.frame();
        });
    }
    timings.report(state);
}
BENCHMARK(boardBuildRound)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
