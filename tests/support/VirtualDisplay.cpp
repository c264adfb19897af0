/*
 * Runs Xvfb as a child process that keeps its screen in a file in a temporary folder, and reads
 * pixels straight from that file. Mouse movements go the other way, through xdotool, which finds
 * the server by the display name that the constructor learnt. Window positions assume a phone's
 * window centred in the display's height.
 */
#include "support/VirtualDisplay.h"

#include <fmt/core.h>

#include "engine/platform/Content.h"

namespace {

constexpr int kPhoneHeight = 1920;
constexpr int kClearDifference = 8;

}  // namespace

VirtualDisplay::VirtualDisplay(engine::Vec2 size)
    : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-nocursor", "-noreset", "-screen", "0",
               fmt::format("{}x{}x24", std::lround(size.x), std::lround(size.y)), "-fbdir", folder_.path()},
              folder_.path("log")),
      width_(static_cast<int>(size.x)),
      height_(static_cast<int>(size.y)) {
    // With -displayfd 1 the server picks a free display number itself and prints it once it is
    // ready, so this line both names the display and waits for it.
    const std::optional<std::string> number = server_.readLine();
    if (!number) throw std::runtime_error("Xvfb did not start");
    name_ = ':' + *number;
}

engine::Bitmap VirtualDisplay::grab() const {
    // The server's picture ends the file: four bytes a pixel, blue first.
    const std::string file = engine::Content(folder_.path()).read("Xvfb_screen0").value();
    // Counting back from the end skips the file's header, whatever its length.
    const auto* pixel = reinterpret_cast<const std::uint8_t*>(file.data() + file.size()) - width_ * height_ * 4;
    engine::Bitmap screen(width_, height_);
    for (std::size_t i = 0; i < screen.bytes.size(); i += 4, pixel += 4) {
        screen.bytes[i] = pixel[2];
        screen.bytes[i + 1] = pixel[1];
        screen.bytes[i + 2] = pixel[0];
        screen.bytes[i + 3] = 0xFF;
    }
    return screen;
}

double VirtualDisplay::differenceFrom(const engine::Bitmap& screenshot) const {
    // On the default display the window starts (2200 - 1920) / 2 = 140 rows down, so the first
    // pixel lies 2060 rows before the file's end. The screenshot must be as wide as the display,
    // since the pointer moves on by width_ pixels a row.
    const int windowTop = (height_ - kPhoneHeight) / 2;
    const std::string file = engine::Content(folder_.path()).read("Xvfb_screen0").value();
    const auto* pixel =
        reinterpret_cast<const std::uint8_t*>(file.data() + file.size()) - (height_ - windowTop) * width_ * 4;
    int differing = 0;
    for (int y = 0; y < screenshot.height; ++y) {
        for (int x = 0; x < width_; ++x, pixel += 4) {
            const std::uint8_t* wanted = screenshot.at(x, y);
            const int distance =
                std::abs(pixel[2] - wanted[0]) + std::abs(pixel[1] - wanted[1]) + std::abs(pixel[0] - wanted[2]);
            // The three channels' differences are summed, so a slight rounding of colours, up to 8
            // in total, does not count.
            if (distance > kClearDifference) ++differing;
        }
    }
    return static_cast<double>(differing) / (width_ * screenshot.height);
}

void VirtualDisplay::drag(const std::vector<engine::Vec2>& points) const {
    std::vector<std::string> command{"env", "DISPLAY=" + name_, "xdotool"};
    for (const engine::Vec2& point : points) {
        command.insert(command.end(), {"mousemove", std::to_string(std::lround(point.x)),
                                       std::to_string(std::lround(point.y) + (height_ - kPhoneHeight) / 2)});
        // The button goes down only after the pointer has reached the first point, or the drag
        // would start wherever it was before.
        if (&point == &points.front()) command.insert(command.end(), {"mousedown", "1"});
        command.insert(command.end(), {"sleep", "0.05"});
    }
    command.insert(command.end(), {"mouseup", "1"});
    ChildProcess::run(command);
}
