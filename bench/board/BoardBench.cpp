// The largest board there is: an advanced round on a tablet.
#include <benchmark/benchmark.h>

#include "OwnWork.h"
#include "Timings.h"
#include "board/Board.h"
#include "engine/app/Window.h"
#include "engine/scene/Input.h"
#include "support/Player.h"
#include "support/Rounds.h"

namespace {

constexpr int kFrames = 1200;
constexpr int kRounds = 50;
constexpr Vec2 kWindow{540, 960};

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

void boardDragWholeFrame(benchmark::State& state) {
    Player player;
    playLargestBoard(player);
    engine::Window window(engine::Window::Offscreen{kWindow});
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
