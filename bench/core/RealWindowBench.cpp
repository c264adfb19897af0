// The game as a player runs it: the whole process, every thread of it, in a real window on a virtual display, beside a
// bare SDL window that does the same in the same run. The display is 1280 × 1024, on which the phone's window is
// 518 × 922. The data is made beforehand through the driver: a player who is past the onboarding.
//
// Aims: the home screen at most 5% of a core; a board whose clock alone changes 0.5%; a still screen 0.1%; dragging on
// the largest board 15%; the first useful screen within 1 s; memory flat once started. Run alone, as scripts/bench
// does.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "DragPlan.h"
#include "board/Board.h"
#include "drive/RoundCommand.h"
#include "engine/scene/Scene.h"
#include "support/ChildProcess.h"
#include "support/Player.h"
#include "support/Rounds.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using engine::Rect;
using engine::Vec2;

constexpr Vec2 kDisplay{1280, 1024};
/// Long enough to start, to settle and to have its caches warm.
constexpr auto kSettle = 4s;
constexpr auto kMeasured = 20s;
constexpr double kFrameSeconds = 1.0 / 60;
/// Of a finger that circles: a turn in half a second, so that the selection changes direction every few frames.
constexpr float kTurnAFrame = 0.2f;

/// CPU seconds of all the threads of a process, to the nanosecond.
double cpuSeconds(pid_t process) {
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
        double nanoseconds = 0;
        if (std::ifstream(task.path() / "schedstat") >> nanoseconds) total += nanoseconds;
    }
    return total / 1e9;
}

double residentMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1e3;
    }
    return 0;
}

/// What a player has on disk, and where to press on the way to what is measured.
struct Setup {
    std::string data;
    std::string device = "phone";
    Vec2 screen{1080, 1920};
    std::vector<Vec2> taps;  ///< In the screen's pixels.
    /// On a board: the cell that a drag starts on, and how far from it the finger circles.
    Vec2 anchor;
    float reach = 0;
    Ivec2 grid;
};

/// One program in a window on its own display.
class Windowed {
public:
    Windowed(const VirtualDisplay& display, const std::vector<std::string>& command, const std::string& log)
        : display_(display), program_(withDisplay(display, command), log), started_(Clock::now()) {}

    pid_t id() const { return program_.id(); }
    double secondsSinceStart() const { return Seconds(Clock::now() - started_).count(); }

    /// Its window's place on the display, once it has one.
    Rect window() const {
        const std::string shell =
            ChildProcess::run({"env", "DISPLAY=" + display_.name(), "xdotool", "search", "--sync", "--onlyvisible",
                               "--all", "--pid", std::to_string(id()), "--name", ".", "getwindowgeometry", "--shell"});
        const auto value = [&](const std::string& name) {
            const std::size_t at = shell.find(name + '=');
            return at == std::string::npos ? 0.f : std::stof(shell.substr(at + name.size() + 1));
        };
        const Vec2 corner{value("X"), value("Y")};
        return {corner, corner + Vec2{value("WIDTH"), value("HEIGHT")}};
    }

    /// The percentage of a core that it takes while `during` runs, or for `span` if that is null.
    double percentOfACore(Seconds span, const std::function<void()>& during = {}) {
        const double before = cpuSeconds(id());
        const Clock::time_point start = Clock::now();
        during ? during() : std::this_thread::sleep_for(span);
        return 100 * (cpuSeconds(id()) - before) / Seconds(Clock::now() - start).count();
    }

    void xdotool(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"env", "DISPLAY=" + display_.name(), "xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess::run(command);
    }

private:
    static std::vector<std::string> withDisplay(const VirtualDisplay& display, std::vector<std::string> command) {
        command.insert(command.begin(), {"env", "--chdir=/", "DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11",
                                         "SDL_AUDIODRIVER=dummy"});
        return command;
    }

    const VirtualDisplay& display_;
    ChildProcess program_;
    Clock::time_point started_;
};

class Game : public Windowed {
public:
    Game(const VirtualDisplay& display, const Setup& setup, const TempDir& folder)
        : Windowed(display,
                   {ChildProcess::program("lumigrid"), "--data", setup.data, "--settings",
                    folder.write("offline.json", "{}"), "--device", setup.device},
                   folder.path("game.log")),
          setup_(setup) {}

    /// From the screen's pixels to the display's.
    Vec2 onDisplay(Vec2 point) const {
        const Rect window = this->window();
        const float scale = std::min(window.width() / setup_.screen.x, window.height() / setup_.screen.y);
        const Vec2 corner{std::floor((window.width() - setup_.screen.x * scale) / 2),
                          std::floor((window.height() - setup_.screen.y * scale) / 2)};
        return window.min + corner + point * scale;
    }

    /// Taps its way to what is measured, then lets it settle.
    void reach() {
        std::this_thread::sleep_for(kSettle);
        for (const Vec2 point : setup_.taps) {
            const Vec2 at = onDisplay(point);
            xdotool({"mousemove", std::to_string(std::lround(at.x)), std::to_string(std::lround(at.y)), "click", "1"});
            std::this_thread::sleep_for(2s);
        }
        if (!setup_.taps.empty()) std::this_thread::sleep_for(kSettle);
    }

    /// Presses on the anchor and circles around it with the button held, a move every frame.
    void drag(Seconds span) const {
        std::vector<std::string> moves;
        const auto moveTo = [&](Vec2 point) {
            const Vec2 at = onDisplay(point);
            moves.insert(moves.end(),
                         {"mousemove", std::to_string(std::lround(at.x)), std::to_string(std::lround(at.y)), "sleep",
                          fmt::format("{:.4f}", kFrameSeconds)});
        };
        moveTo(setup_.anchor);
        moves.insert(moves.end(), {"mousedown", "1"});
        const int frames = static_cast<int>(span.count() / kFrameSeconds);
        for (int frame = 1; frame <= frames; ++frame) {
            const float angle = kTurnAFrame * static_cast<float>(frame);
            moveTo(setup_.anchor + Vec2{std::cos(angle), std::sin(angle)} * setup_.reach);
        }
        moves.insert(moves.end(), {"mouseup", "1"});
        xdotool(moves);
    }

private:
    Setup setup_;
};

class BareWindow : public Windowed {
public:
    BareWindow(const VirtualDisplay& display, Vec2 size, const TempDir& folder)
        : Windowed(display,
                   {ChildProcess::program("lumigrid-bare-window"), std::to_string(std::lround(size.x)),
                    std::to_string(std::lround(size.y))},
                   folder.path("bare.log")) {}

    void drag(const Rect& window, Seconds span) const {
        std::vector<std::string> moves{"mousedown", "1"};
        for (int frame = 0; frame < static_cast<int>(span.count() / kFrameSeconds); ++frame) {
            const Vec2 at = window.center() + Vec2{std::cos(kTurnAFrame * static_cast<float>(frame)),
                                                   std::sin(kTurnAFrame * static_cast<float>(frame))} *
                                                  (window.width() / 4);
            moves.insert(moves.end(),
                         {"mousemove", std::to_string(std::lround(at.x)), std::to_string(std::lround(at.y)), "sleep",
                          fmt::format("{:.4f}", kFrameSeconds)});
        }
        moves.insert(moves.end(), {"mouseup", "1"});
        xdotool(moves);
    }
};

/// A player past the onboarding, in the lobby.
Setup homeScreen(const TempDir& folder) {
    Player player;
    player.options.platform.now.reset();
    player.enterLobby();
    player.wait(1);
    player.kill();
    const std::string data = folder.path("home");
    std::filesystem::copy(player.options.platform.dataDir, data, std::filesystem::copy_options::recursive);
    return {.data = data};
}

/// The lobby's page of modes, on which nothing moves.
Setup modesPage(const TempDir& folder) {
    Setup setup = homeScreen(folder);
    Player player;
    player.options.platform.now.reset();
    player.options.platform.dataDir = setup.data + "-rehearsed";
    std::filesystem::copy(setup.data, player.options.platform.dataDir, std::filesystem::copy_options::recursive);
    player.enterLobby();
    setup.taps.push_back(player.see("Games_Baseline")->rect.center());
    return setup;
}

/// A round left half-played, and the taps that take it up again from the lobby.
Setup savedRound(const TempDir& folder, const std::string& device, Difficulty difficulty) {
    Player player;
    player.options.platform.now.reset();
    if (device == "tablet") player.options.platform.deviceClass = engine::DeviceClass::Tablet;
    player.enterLobby();
    player.startRound(PuzzleMode::classic, difficulty);
    player.findWord();
    player.kill();
    Setup setup{.data = folder.path("round-" + device), .device = device};
    std::filesystem::copy(player.options.platform.dataDir, setup.data, std::filesystem::copy_options::recursive);

    // The way back in, rehearsed on the same data.
    player.options.platform.dataDir = setup.data + "-rehearsed";
    std::filesystem::copy(setup.data, player.options.platform.dataDir, std::filesystem::copy_options::recursive);
    player.enterLobby();
    setup.screen = engine::scene().screenSize();
    for (const std::string name : {"btnPlay", "btnYes"}) {
        setup.taps.push_back(player.see(name)->rect.center());
        player.tap(name);
    }
    player.wait(2);
    if (drive::roundCommand().is_null()) {
        throw std::runtime_error("no board after the taps, but " + drive::frameName().value_or("none"));
    }
    const Board& board = rounds::board();
    const DragPlan plan = DragPlan::on(board);
    setup.anchor = plan.anchor;
    setup.reach = plan.reach;
    setup.grid = board.cellDims;
    return setup;
}

/// The game, and beside it the bare window, each left alone or dragged on: percentages of a core.
void measureBeside(benchmark::State& state, const Setup& setup, bool dragging) {
    const TempDir folder;
    for ([[maybe_unused]] auto iteration : state) {
        const VirtualDisplay display(kDisplay);
        Game game(display, setup, folder);
        game.reach();
        const Rect window = game.window();
        state.counters["percent_of_a_core"] =
            game.percentOfACore(kMeasured, dragging ? std::function<void()>([&] { game.drag(kMeasured); }) : nullptr);
        state.counters["MB"] = residentMegabytes(game.id());
        if (dragging) state.counters["cells"] = setup.grid.x * setup.grid.y;

        BareWindow bare(display, window.size(), folder);
        std::this_thread::sleep_for(kSettle);
        state.counters["bare_window_percent"] = bare.percentOfACore(
            kMeasured, dragging ? std::function<void()>([&] { bare.drag(bare.window(), kMeasured); }) : nullptr);
        state.counters["bare_window_MB"] = residentMegabytes(bare.id());
    }
}

/// The share of the window's pixels that clearly differ between two pictures of the display.
double differing(const engine::Bitmap& a, const engine::Bitmap& b, const Rect& window) {
    constexpr int kClearDifference = 24;
    int count = 0;
    for (int y = static_cast<int>(window.min.y); y < static_cast<int>(window.max.y); ++y) {
        for (int x = static_cast<int>(window.min.x); x < static_cast<int>(window.max.x); ++x) {
            const std::uint8_t* p = a.at(x, y);
            const std::uint8_t* q = b.at(x, y);
            count += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > kClearDifference;
        }
    }
    return count / (window.width() * window.height());
}

/// Seconds from the start until the window shows what it settles to, give or take its moving parts; the median of
/// a few starts.
template <class Program>
double secondsUntilSettled(const std::function<std::unique_ptr<Program>()>& start, const VirtualDisplay& display) {
    constexpr double kMovingShare = 0.12;
    constexpr int kStarts = 5;
    engine::Bitmap settled;
    Rect window;
    {
        const std::unique_ptr<Program> program = start();
        std::this_thread::sleep_for(kSettle);
        window = program->window();
        settled = display.grab();
    }
    std::vector<double> seconds;
    for (int i = 0; i < kStarts; ++i) {
        const std::unique_ptr<Program> program = start();
        while (differing(display.grab(), settled, window) > kMovingShare && program->secondsSinceStart() < 10) {
            std::this_thread::sleep_for(5ms);
        }
        seconds.push_back(program->secondsSinceStart());
    }
    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
}

/// A player past the onboarding opens the game: the lobby is the first useful screen.
void realWindowFirstUsefulScreen(benchmark::State& state) {
    const TempDir folder;
    const Setup setup = homeScreen(folder);
    for ([[maybe_unused]] auto iteration : state) {
        const VirtualDisplay display(kDisplay);
        state.counters["seconds"] =
            secondsUntilSettled<Game>([&] { return std::make_unique<Game>(display, setup, folder); }, display);
        state.counters["bare_window_seconds"] = secondsUntilSettled<BareWindow>(
            [&] {
                return std::make_unique<BareWindow>(display, Vec2{518, 922}, folder);
            },
            display);
    }
}
BENCHMARK(realWindowFirstUsefulScreen)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void realWindowHomeScreen(benchmark::State& state) {
    const TempDir folder;
    measureBeside(state, homeScreen(folder), false);
}
BENCHMARK(realWindowHomeScreen)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void realWindowStillScreen(benchmark::State& state) {
    const TempDir folder;
    measureBeside(state, modesPage(folder), false);
}
BENCHMARK(realWindowStillScreen)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void realWindowBoardClock(benchmark::State& state) {
    const TempDir folder;
    measureBeside(state, savedRound(folder, "phone", Difficulty::beginner), false);
}
BENCHMARK(realWindowBoardClock)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// The phone's board of 10 × 12.
void realWindowDragPhone(benchmark::State& state) {
    const TempDir folder;
    measureBeside(state, savedRound(folder, "phone", Difficulty::advanced), true);
}
BENCHMARK(realWindowDragPhone)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// The tablet's board of 15 × 23.
void realWindowDragLargestBoard(benchmark::State& state) {
    const TempDir folder;
    measureBeside(state, savedRound(folder, "tablet", Difficulty::advanced), true);
}
BENCHMARK(realWindowDragLargestBoard)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// Resident megabytes once they have stopped moving: a program that is still loading or drawing for the first time is
/// not what a player keeps open. At most kLongestSettle after the call.
double settledMegabytes(pid_t process) {
    constexpr auto kLongestSettle = 20s;
    constexpr double kStill = 0.2;
    const Clock::time_point end = Clock::now() + kLongestSettle;
    std::vector<double> samples{residentMegabytes(process)};
    while (Clock::now() < end) {
        std::this_thread::sleep_for(1s);
        samples.push_back(residentMegabytes(process));
        if (samples.size() < 3) continue;
        const auto [least, most] = std::minmax({samples.end()[-1], samples.end()[-2], samples.end()[-3]});
        if (most - least < kStill) break;
    }
    return samples.back();
}

/// Small puzzle games from Debian, which a player might keep open instead: the yardstick of what such a game costs.
constexpr std::array<std::string_view, 3> kPeers{"sgt-mines", "gnome-mahjongg", "sol"};

/// The game on the home screen, a bare window and each peer that is installed, one after another, each with a display
/// of its own: GTK leaves what it learnt of a display's OpenGL on the display, and a GTK program started after another
/// on the same display costs half as much as the first, so the order would decide the figures. Each peer starts with
/// a fresh home folder. The aim is 1.3 times the peers' median; peers that are missing or do not start are named in
/// the label.
void realWindowMemory(benchmark::State& state) {
    const TempDir folder;
    const Setup setup = homeScreen(folder);
    for ([[maybe_unused]] auto iteration : state) {
        Vec2 size;
        {
            const VirtualDisplay display(kDisplay);
            Game game(display, setup, folder);
            game.reach();
            size = game.window().size();
            state.counters["MB"] = settledMegabytes(game.id());
        }
        {
            const VirtualDisplay display(kDisplay);
            const BareWindow bare(display, size, folder);
            state.counters["bare_window_MB"] = settledMegabytes(bare.id());
        }
        std::vector<double> peers;
        std::string missing;
        for (const std::string_view name : kPeers) {
            const std::string program = "/usr/games/" + std::string(name);
            const auto note = [&](std::string_view why) {
                missing += fmt::format("{}{} {}", missing.empty() ? "" : ", ", name, why);
            };
            if (!std::filesystem::exists(program)) {
                note("not installed");
                continue;
            }
            const std::string home = folder.path(std::string(name) + "-home");
            std::filesystem::create_directories(home);
            const VirtualDisplay display(kDisplay);
            const Windowed peer(display, {"env", "HOME=" + home, program}, folder.path(std::string(name) + ".log"));
            std::this_thread::sleep_for(kSettle);
            const double megabytes = settledMegabytes(peer.id());
            if (megabytes == 0) {
                note("did not start");
                continue;
            }
            state.counters[std::string(name) + "_MB"] = megabytes;
            peers.push_back(megabytes);
        }
        if (!peers.empty()) {
            std::ranges::sort(peers);
            const std::size_t half = peers.size() / 2;
            const double median = peers.size() % 2 == 1 ? peers[half] : (peers[half - 1] + peers[half]) / 2;
            state.counters["peers_median_MB"] = median;
            state.counters["ratio_to_peers"] = state.counters["MB"] / median;
        }
        if (!missing.empty()) state.SetLabel(missing);
    }
}
BENCHMARK(realWindowMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
