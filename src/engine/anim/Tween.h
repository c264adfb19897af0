// Fire-and-forget animations of a node or a graphic: `tween::scale(node, 1, 0.3f).ease(Curve::outBack)`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"

namespace engine {

class Graphic;
class Image;
class Node;

/// Refers to a running tween. It runs in game time, also while its node is inactive, and ends with the node.
class Tween {
public:
    static constexpr int kForever = -1;
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    /// `Curve::outQuad` unless set.
    Tween ease(Curve curve) const;
    /// The start value is read when the delay is over.
    Tween delay(float seconds) const;
    Tween repeat(int passes) const;
    /// Every second pass runs backwards.
    Tween yoyo(int passes = kForever) const;
    Tween onComplete(const Lifetime& owner, std::function<void()> fn) const;

    bool running() const;
    void kill() const;

private:
    std::weak_ptr<State> state_;
};

/// The scene's running tweens.
class Tweens {
public:
    using Step = std::function<void(float)>;

    /// `begin` is called when the tween starts and returns its step.
    Tween add(Node& target, float duration, std::function<Step()> begin);
    void kill(const Node& target);
    void advance(float deltaTime);

private:
    std::vector<std::shared_ptr<Tween::State>> running_;
};

namespace tween {

/// Calls `step` with the eased progress.
Tween run(Node& target, float duration, std::function<void(float)> step);
Tween fade(Node& node, float alpha, float duration);
Tween fade(Graphic& graphic, float alpha, float duration);
Tween color(Graphic& graphic, Color color, float duration);
Tween fill(Image& image, float amount, float duration);
Tween scale(Node& node, float scale, float duration);
Tween scale(Node& node, Vec2 scale, float duration);
Tween move(Node& node, Vec2 position, float duration);
Tween rotate(Node& node, float degrees, float duration);
Tween resize(Node& node, Vec2 sizeDelta, float duration);
Tween anchors(Node& node, Vec2 min, Vec2 max, float duration);
/// Swells by `strength` and swings back to the scale it had.
Tween punch(Node& node, float strength, float duration, int swings = 3);

/// Ends every tween of the node and of its graphic, without their completions.
void kill(const Node& target);

}  // namespace tween
}  // namespace engine
