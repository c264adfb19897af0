// Runs the real game without a window, on a clock that only its caller advances.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "engine/platform/PlatformOptions.h"

namespace engine {
class Node;
class Platform;
class Scene;
class ScenePainter;
class Window;
struct DrawList;
}  // namespace engine

namespace drive {

using engine::Vec2;

/// The driver's points are screen pixels from the top left.
Vec2 toPixels(Vec2 canvasPoint);
Vec2 toCanvas(Vec2 pixel);

/// A visible node that shows text or takes taps.
struct SeenNode {
    engine::Handle<engine::Node> node;
    std::string path;
    engine::Rect rect;
    std::string text;
    bool tappable = false;
    bool overflow = false;
    /// Part of its text is outside what is shown: cut by a scroll view, a mask or the screen's edge.
    bool cut = false;
};

/// A toast or banner on show: what it draws covers `rect`.
struct SeenNotice {
    engine::Handle<engine::Node> node;
    std::string path;
    engine::Rect rect;
};

/// In drawing order.
std::vector<SeenNode> look();
/// Templates mark toasts and banners with `data-notice="true"`.
std::vector<SeenNotice> notices();

/// The class names of the top frame and of the dialog on show.
std::optional<std::string> frameName();
std::optional<std::string> dialogName();

class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    struct Options {
        engine::PlatformOptions platform;
        /// Frames take real time, for play against servers.
        bool realtime = false;
        /// Builds the scene; the game's own unless set.
        std::function<void()> load;
        /// Paints frames as a window does, copying from the frame before what did not change, and afresh, and logs
        /// an error naming the screen and the first piece where the two part: a change that forgot to say so would
        /// show players a stale screen. Every fourth frame is painted both ways, and a still one only every fifteenth:
        /// what stays stale for longer is caught.
        bool checksPainting = false;
    };

    /// Loads the scene and runs no frame yet.
    explicit Driver(Options options);
    /// Ends the game without its quit work, as being killed does.
    ~Driver();

    void frame();
    void wait(double seconds);
    /// Each of these runs one frame.
    void press(Vec2 at);
    void move(Vec2 to);
    void release(Vec2 at);
    void back();
    void type(const std::string& text);

    /// Writes the screen as PNG. Throws `std::runtime_error` when it cannot.
    void shot(const std::string& file);
    /// The error lines and exceptions logged since the last call.
    std::vector<std::string> takeErrors();

    /// As closing the window does.
    void quit();
    /// The game has asked to end.
    bool quitRequested() const;

private:
    struct ErrorLog;

    void checkPainting();

    std::unique_ptr<ErrorLog> errors_;
    std::unique_ptr<engine::Platform> platform_;
    std::unique_ptr<engine::Window> window_;  ///< Opened by the first screenshot.
    std::unique_ptr<engine::Scene> scene_;
    bool realtime_;
    std::unique_ptr<engine::ScenePainter> painter_;
    std::unique_ptr<engine::DrawList> fresh_;
    /// The scene's counts of change at the last frame painted both ways, and the frames run since.
    unsigned checkedRevision_ = 0;
    unsigned checkedAmbientRevision_ = 0;
    int framesSinceChecked_ = 0;
    /// The two paintings part now, and this was said when they began to.
    bool parted_ = false;
};

}  // namespace drive
