// The running scene: the node tree, and the order in which one frame's work is done.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Signal.h"

namespace engine {

class Assets;
class Behaviour;
class Input;
class Node;
class Scheduler;
class Templates;
class Tweens;

/// Needs a live `Platform`, and there is one at a time.
class Scene {
public:
    /// The canvas is at least this large: exactly so on a 9:16 phone, wider on a tablet, taller on a long phone.
    static constexpr Vec2 kDesignSize{1080, 1920};

    /// `screenSize` is the device's screen in pixels.
    explicit Scene(Vec2 screenSize);
    ~Scene();

    /// The root node.
    Node& canvas() const { return *canvas_; }
    Vec2 canvasSize() const { return canvasSize_; }
    Vec2 screenSize() const { return screenSize_; }
    float pixelsPerUnit() const { return screenSize_.x / canvasSize_.x; }

    Input& input() const { return *input_; }
    Templates& templates() const { return *templates_; }
    Assets& assets() const { return *assets_; }
    Scheduler& scheduler() const { return *scheduler_; }
    Tweens& tweens() const { return *tweens_; }

    /// Advances the clock and runs, in order: the platform's completions, input, starts and updates, timed calls,
    /// routines, tweens, layout, end-of-frame waits, `frameEnded`, destruction. What it saves is stored as one.
    void runFrame(double deltaTime);

    /// Does the deferred layout pass now.
    void settleLayout();

    /// Visits every behaviour of the tree, active or not. The visitor must not change the tree.
    void forEachBehaviour(const std::function<void(Behaviour&)>& visit) const;

    /// Counts up whenever something that can be seen has changed, but for ambient motion.
    unsigned revision() const { return revision_; }
    void markChanged() { ++revision_; }
    /// Counts up whenever ambient motion has moved something (`Node::setAmbient`).
    unsigned ambientRevision() const { return ambientRevision_; }
    void markAmbientChange() { ++ambientRevision_; }

    /// Something on show will change within this many seconds without any input, as a clock does at its next second:
    /// the host, which looks at a still screen only now and then, looks again by then. Asked anew in every frame.
    void changesWithin(double seconds) { changesWithin_ = std::min(changesWithin_, seconds); }
    double changesWithin() const { return changesWithin_; }

    /// Asks the host to end the application as closing the window does.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Called by the host when the application ends; emits `quitting` once.
    void quit();

    int targetFrameRate = 60;
    /// While only ambient motion changes the screen.
    int ambientFrameRate = 8;
    bool keepScreenAwake = false;

    Signal<> frameEnded;
    Signal<bool> paused;
    Signal<> quitting;

private:
    friend class Behaviour;
    friend class Node;

    void enlist(Behaviour& behaviour);
    void delist(Behaviour& behaviour);
    void updateBehaviours();
    void buryDestroyed();

    Vec2 screenSize_;
    Vec2 canvasSize_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Templates> templates_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Node> canvas_;
    std::vector<Behaviour*> enabled_;  ///< In the order enabled; a disabled one leaves a null until the next update.
    std::vector<std::unique_ptr<Node>> destroyed_;
    unsigned revision_ = 1;
    unsigned ambientRevision_ = 0;
    double changesWithin_ = std::numeric_limits<double>::infinity();
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

Scene& scene();
bool hasScene();

/// Seconds of game time since the start, and the length of this frame.
float gameTime();
float deltaTime();

}  // namespace engine
