#include "support/RealWindow.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace {

using drive::Vec2;

/// A finger moves about a third of a cell in a frame, and a move comes every frame.
constexpr int kMovesPerStep = 3;
constexpr double kMoveSeconds = 1.0 / 60;
/// For what is on its way from the X server when xdotool has ended.
constexpr double kArrival = 0.05;

std::string whole(float value) {
    return std::to_string(std::lround(value));
}

}  // namespace

RealWindow::RealWindow(Player& player, Vec2 display) : player_(player), display_(display) {
    setenv("DISPLAY", display_.name().c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    window_.emplace("Lumigrid", engine::scene().screenSize());
    unsetenv("DISPLAY");
    loop_ = std::make_unique<engine::MainLoop>(engine::scene(), *window_);
    player_.useHands(this);
}

RealWindow::~RealWindow() {
    player_.useHands(nullptr);
}

void RealWindow::run(double seconds) {
    loop_->runFor(seconds);
}

Vec2 RealWindow::onDisplay(Vec2 point) const {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    const Vec2 screen = engine::scene().screenSize();
    const float scale = std::min(static_cast<float>(width) / screen.x, static_cast<float>(height) / screen.y);
    const Vec2 corner{std::floor((static_cast<float>(width) - screen.x * scale) / 2),
                      std::floor((static_cast<float>(height) - screen.y * scale) / 2)};
    return Vec2{static_cast<float>(x), static_cast<float>(y)} + corner + point * scale;
}

void RealWindow::gesture(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    const Vec2 first = onDisplay(points.front());
    std::vector<std::string> steps{"mousemove", whole(first.x), whole(first.y), "mousedown", "1"};
    for (std::size_t i = 1; i < points.size(); ++i) {
        for (int part = 1; part <= kMovesPerStep; ++part) {
            const float share = static_cast<float>(part) / kMovesPerStep;
            const Vec2 at = onDisplay(points[i - 1] + (points[i] - points[i - 1]) * share);
            steps.insert(steps.end(),
                         {"sleep", fmt::format("{:.4f}", kMoveSeconds), "mousemove", whole(at.x), whole(at.y)});
        }
    }
    steps.insert(steps.end(), {"mouseup", "1"});
    xdotool(steps);
}

std::size_t RealWindow::movesThrough(std::size_t points) {
    return points < 2 ? 0 : (points - 1) * kMovesPerStep;
}

void RealWindow::back() {
    xdotool({"key", "Escape"});
}

void RealWindow::xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"env", "DISPLAY=" + display_.name(), "xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess process(command);
    while (process.running()) loop_->runFor(kMoveSeconds);
    if (const int status = process.stop(0); status != 0) {
        throw std::runtime_error(fmt::format("xdotool ended with {}", status));
    }
    loop_->runFor(kArrival);
}
