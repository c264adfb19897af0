// Small operations that every part of the game calls: logging, durations, device facts, directions, curves, routines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/util/TextFormat.h"
#include "core/values/Gravity.h"
#include "core/values/Ivec2.h"
#include "core/values/MinMax2.h"
#include "engine/base/Color.h"

namespace engine {
class GridLayout;
class Node;
class Routine;
class ScrollView;
}  // namespace engine

class Util {
public:
    Util() = delete;

    static constexpr engine::Vec2 half2f{0.5f, 0.5f};

    /// Fills a format in the composite notation: format("{0:D2}:{1:D2}", minutes, seconds).
    template <class... Args>
    static std::string format(std::string_view pattern, const Args&... args) {
        return TextFormat::format(pattern, args...);
    }

    // The log, from any thread. A message without arguments is written as it is.
    static void log(std::string_view message);
    /// For the developer only: the console shows it with --verbose.
    static void debug(std::string_view message);
    static void warn(std::string_view message);
    static void err(std::string_view message);
    template <class... Args>
    static void log(std::string_view pattern, const FormatArg& first, const Args&... more) {
        log(format(pattern, first, more...));
    }
    template <class... Args>
    static void debug(std::string_view pattern, const FormatArg& first, const Args&... more) {
        debug(format(pattern, first, more...));
    }
    template <class... Args>
    static void warn(std::string_view pattern, const FormatArg& first, const Args&... more) {
        warn(format(pattern, first, more...));
    }
    template <class... Args>
    static void err(std::string_view pattern, const FormatArg& first, const Args&... more) {
        err(format(pattern, first, more...));
    }
    static void logPassFail(std::string_view prefix, bool pass);

    /// Runs a step and logs how long it took. An exception in it is logged and goes no further.
    static void timed(std::string_view label, const std::function<void()>& step);

    /// "01:05", or "01:02:05" from one hour on.
    static std::string fmtDurShort(int millis);
    /// The same with hundredths, after the current language's decimal separator: "01:05.23", "01:05,23".
    static std::string fmtDurLong(int millis);
    /// Whole seconds, rounded half up.
    static int fmtDurLongForSecond(int millis);

    static bool hasNet();
    static float deviceDiagonalSizeInInches();
    static bool isTablet();
    static constexpr bool isScreenLandscape() { return false; }

    /// Call it every frame: runs `action` when the back key went down, unless a press was handled in the last 2 s.
    static void injectBackButton(const std::function<void()>& action);
    /// Game time of the last handled press. The controller resets it when the game starts.
    static inline float backKeyLastTime = 0;
    static constexpr float backKeyIgnoreSeconds = 2;
    /// Saves and leaves the game. A desktop has no background to go to, so there it quits.
    static void appToBackground();

    // The canvas is the screen: pointer events and nodes share its units, so world points are screen points already.
    static constexpr engine::Vec2 W2S(engine::Vec2 point) { return point; }
    static constexpr MinMax2 W2S(const MinMax2& rect) { return rect; }
    static MinMax2 R2S(const engine::Node& node);
    static bool contains(const engine::Node& outer, const engine::Node& inner) {
        return R2S(outer).contains(R2S(inner));
    }

    /// The step of a direction. Right wins over left and top over bottom.
    static Ivec2 signFromGravity(Gravity gravity);
    /// A unit vector; no direction counts as right.
    static engine::Vec2 directionFromGravity(Gravity gravity);
    /// Degrees counter-clockwise from right.
    static float angleFromGravity(Gravity gravity);
    /// The nearest of the eight directions.
    static Gravity gravityFromDirectionClamped(engine::Vec2 dir);
    /// The nearest of the four straight directions.
    static Gravity gravityForMosaicFromDirectionClamped(engine::Vec2 dir);

    static constexpr float smooth(float k) {
        const float c = engine::clamp01(k);
        return c * c * (3 - 2 * c);
    }
    /// A triangle: 0, 1, 0 over [0, 1].
    static constexpr float oscillate(float k) { return k <= 0.5f ? 2 * k : 2 * (1 - k); }
    static constexpr float bezierQuadratic(float t, float a, float b, float c) {
        return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
    }
    static constexpr engine::Color withAlpha(engine::Color color, float alpha) { return color.withAlpha(alpha); }

    // Routines, for `Behaviour::start`. Their callbacks may be empty.
    /// Calls `fn` each frame with the progress, first at once, and `end` on the frame after it was given 1.
    static engine::Routine coruLoop(std::function<void(float)> fn, std::function<void()> end, float duration);
    static engine::Routine coruDelay(std::function<void()> fn, float duration);
    /// Scrolls to a normalised position, slowly at first.
    static engine::Routine coruVScroll(engine::ScrollView& view, float p1, float duration = 0.6f);

    /// Fades a node in and makes it take presses, or fades it out and deactivates it. `fn` is given the alpha.
    /// The callbacks belong to the node, and stop when it is destroyed.
    static void showFrame(engine::Node& node, bool yes = true, float dur = 1.0f, float durHide = 0.6f,
                          std::function<void(float)> fn = {}, std::function<void()> end = {});

    /// Without a `width`, of the grid's own.
    static float calculateGridCellWidth(const engine::GridLayout& grid, int columns, float width = -1);
    static void makeFlexibleGrid(engine::GridLayout& grid, int columns, bool square = true, bool skipSize = false,
                                 float width = -1);
    /// The largest font size at which the widest letter fits into a box.
    static float textFittedSize(const std::string& font, engine::Vec2 extents);

    /// The answer of a yes/no dialog that acts only on yes.
    static std::function<void(bool)> runIf(std::function<void()> action);
};
