// Runs the scene in a window: input in, frames out, in real time.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Scene;
class Window;

/// A frame is shown only when something in it changed. While input flows, as in a drag, frames wait for it: each event
/// that comes is shown at once, and at most once a display frame; what changes between events is shown with the next
/// one, or once the pointer has rested for a moment.
class MainLoop {
public:
    MainLoop(Scene& scene, Window& window);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    /// Returns, after `Scene::quit`, when the window is closed or the scene asks to end.
    void run();
    /// Runs it for this many seconds of real time, or until the scene asks to end, and leaves the scene running.
    void runFor(double seconds);
    /// From now on, until null, the seconds of each frame that is shown, from its input to its showing, go here.
    void timeShownFrames(std::vector<double>* seconds);

private:
    class Turns;
    std::unique_ptr<Turns> turns_;
};

/// `MainLoop::run`.
void runMainLoop(Scene& scene, Window& window);

}  // namespace engine
