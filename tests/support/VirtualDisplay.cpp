#include "support/VirtualDisplay.h"

#include <fmt/core.h>

#include "engine/platform/Content.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 2200;
constexpr int kWindowTop = (kHeight - 1920) / 2;
constexpr int kClearDifference = 8;

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-nocursor", "-noreset", "-screen", "0",
               fmt::format("{}x{}x24", kWidth, kHeight), "-fbdir", folder_.path()},
              folder_.path("log")) {
    const std::optional<std::string> number = server_.readLine();
    if (!number) throw std::runtime_error("Xvfb did not start");
    name_ = ':' + *number;
}

double VirtualDisplay::differenceFrom(const engine::Bitmap& screenshot) const {
    // The server's picture ends the file: four bytes a pixel, blue first.
    const std::string file = engine::Content(folder_.path()).read("Xvfb_screen0").value();
    const auto* pixel =
        reinterpret_cast<const std::uint8_t*>(file.data() + file.size()) - (kHeight - kWindowTop) * kWidth * 4;
    int differing = 0;
    for (int y = 0; y < screenshot.height; ++y) {
        for (int x = 0; x < kWidth; ++x, pixel += 4) {
            const std::uint8_t* wanted = screenshot.at(x, y);
            const int distance =
                std::abs(pixel[2] - wanted[0]) + std::abs(pixel[1] - wanted[1]) + std::abs(pixel[0] - wanted[2]);
            if (distance > kClearDifference) ++differing;
        }
    }
    return static_cast<double>(differing) / (kWidth * screenshot.height);
}

void VirtualDisplay::drag(const std::vector<engine::Vec2>& points) const {
    std::vector<std::string> command{"env", "DISPLAY=" + name_, "xdotool"};
    for (const engine::Vec2& point : points) {
        command.insert(command.end(), {"mousemove", std::to_string(std::lround(point.x)),
                                       std::to_string(std::lround(point.y) + kWindowTop)});
        if (&point == &points.front()) command.insert(command.end(), {"mousedown", "1"});
        command.insert(command.end(), {"sleep", "0.05"});
    }
    command.insert(command.end(), {"mouseup", "1"});
    ChildProcess::run(command);
}
