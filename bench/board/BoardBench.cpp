// The largest board there is, an advanced round on a tablet, and the phone's board of the same round.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "DragPlan.h"
#include "OwnWork.h"
#include "Timings.h"
#include "board/Board.h"
#include "engine/app/Window.h"
#include "engine/scene/Input.h"
#include "support/ChildProcess.h"
#include "support/Player.h"
#include "support/RealWindow.h"
#include "support/Rounds.h"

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

/// What a player's window shows: the game's own main loop, fed by the X server through SDL's queue with a move every
/// frame, on a virtual display; and beside it on the same display, the bare window redrawn at each move. The two are
/// dragged by turns, five seconds each, four times, so that both meet the same load: on a loaded machine a p99 taken
/// over one span and compared with one taken over the next compares two spells of the machine's load as much as two
/// programs. While the bare window is dragged the game's loop runs on, still, as on a desktop. The counters: moves a
/// second, frames shown for each move, copies to the window for each frame shown, and the time of each frame shown
/// from its input to its showing, beside the bare window's.
void dragInRealWindow(benchmark::State& state, engine::DeviceClass device) {
    constexpr int kTurns = 4;
    constexpr double kTurnSeconds = 5;
    /// After a turn the game is let be until it has shown nothing for half a second, or for at most five.
    constexpr double kStillSeconds = 0.5;
    constexpr int kStillLooks = 5;
    constexpr int kMostLooks = 50;
    /// Wide enough for the tablet's board window and the bare one side by side.
    constexpr Vec2 kDisplay{1600, 1024};
    Player player;
    player.options.platform.deviceClass = device;
    rounds::launch(player);
    rounds::play(PuzzleMode::classic, Difficulty::advanced);
    Board& board = rounds::board();
    for (std::size_t i = 0; i < board.words.size() / 2; ++i) player.findWord();
    RealWindow window(player, kDisplay);
    SDL_SetWindowPosition(SDL_GL_GetCurrentWindow(), 0, 0);
    window.run(1);
    const DragPlan plan = DragPlan::on(board);
    // Each point is a step of a few moves.
    std::vector<Vec2> points{plan.anchor};
    const auto steps = static_cast<std::size_t>(kTurnSeconds * 60) / RealWindow::movesThrough(2);
    for (std::size_t step = 1; step <= steps; ++step) {
        const float angle = 0.6f * static_cast<float>(step);
        points.push_back(plan.anchor + Vec2{std::cos(angle), std::sin(angle)} * plan.reach);
    }
    const auto moves = static_cast<double>(RealWindow::movesThrough(points.size()));

    // The bare window, the size of the game's, to its right.
    const Vec2 corner = window.onDisplay({0, 0});
    const Vec2 size = window.onDisplay(engine::scene().screenSize()) - corner;
    const Vec2 bareCorner{std::round(corner.x + size.x) + 16, corner.y};
    ChildProcess bare({"env", "DISPLAY=" + window.display().name(), ChildProcess::program("lumigrid-bare-window"),
                       std::to_string(std::lround(size.x)), std::to_string(std::lround(size.y)),
                       std::to_string(std::lround(bareCorner.x)), std::to_string(std::lround(bareCorner.y))});
    window.run(2);
    std::vector<std::string> bareMoves{"mousemove", std::to_string(std::lround(bareCorner.x + size.x / 2)),
                                       std::to_string(std::lround(bareCorner.y + size.y / 2))};
    for (std::size_t move = 0; move < static_cast<std::size_t>(moves); ++move) {
        const float angle = 0.2f * static_cast<float>(move);
        const Vec2 at = bareCorner + size / 2 + Vec2{std::cos(angle), std::sin(angle)} * (size.x / 4);
        bareMoves.insert(bareMoves.end(), {"sleep", "0.0167", "mousemove", std::to_string(std::lround(at.x)),
                                           std::to_string(std::lround(at.y))});
    }

    std::vector<double> frames;
    double elapsed = 0;
    engine::Window::Shown shown;
    for ([[maybe_unused]] auto iteration : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            const engine::Window::Shown before = window.window().shown();
            const auto start = std::chrono::steady_clock::now();
            window.loop().timeShownFrames(&frames);
            window.gesture(points);
            window.loop().timeShownFrames(nullptr);
            elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const engine::Window::Shown after = window.window().shown();
            shown.frames += after.frames - before.frames;
            shown.copies += after.copies - before.copies;
            // What the release sets moving ends before the bare window's turn, which then has the machine to itself as
            // the game had.
            for (int still = 0, looks = 0; still < kStillLooks && looks < kMostLooks; ++looks) {
                const long seen = window.window().shown().frames;
                window.run(kStillSeconds / kStillLooks);
                still = window.window().shown().frames == seen ? still + 1 : 0;
            }
            window.xdotool(bareMoves);
        }
    }
    bare.stop(SIGTERM);
    const double gameMoves = moves * kTurns;
    state.counters["moves_a_second"] = gameMoves / elapsed;
    state.counters["shown_a_move"] = static_cast<double>(shown.frames) / gameMoves;
    state.counters["copies_a_frame"] = static_cast<double>(shown.copies) / static_cast<double>(shown.frames);
    std::ranges::sort(frames);
    if (!frames.empty()) {
        state.counters["p50_ms"] = 1000 * frames[frames.size() / 2];
        state.counters["p99_ms"] = 1000 * frames[frames.size() * 99 / 100];
    }
    state.counters["cells"] = board.cellDims.x * board.cellDims.y;
    double bareShown = 0;
    double bareP50 = 0;
    double bareP99 = 0;
    if (const std::optional<std::string> line = bare.readLine()) {
        std::sscanf(line->c_str(), "shown %lf p50 %lf p99 %lf", &bareShown, &bareP50, &bareP99);
    }
    state.counters["bare_window_shown_a_move"] = bareShown / gameMoves;
    state.counters["bare_window_p50_ms"] = bareP50;
    state.counters["bare_window_p99_ms"] = bareP99;
}

void boardDragRealWindowPhone(benchmark::State& state) {
    dragInRealWindow(state, engine::DeviceClass::Phone);
}
BENCHMARK(boardDragRealWindowPhone)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void boardDragRealWindowTablet(benchmark::State& state) {
    dragInRealWindow(state, engine::DeviceClass::Tablet);
}
BENCHMARK(boardDragRealWindowTablet)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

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
