/*
 * Runs timed changes of nodes and graphics. The functions at the end hand the scene's `Tweens` a
 * target, a duration and a function that makes the step; `Tweens` owns the resulting state and
 * advances it until it finishes, is killed or loses its target. The `Tween` given to the caller is
 * only a weak reference for changing settings, and its calls do nothing once the state is gone.
 */
#include "engine/anim/Tween.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace engine {

struct Tween::State {
    Handle<Node> target;
    float duration = 0;
    std::function<Tweens::Step()> begin;
    Tweens::Step step;
    std::function<void()> complete;
    Curve curve = Curve::outQuad;
    float elapsed = 0;  ///< Negative during the delay.
    int passes = 1;
    bool yoyo = false;
    bool ended = false;

    bool running() const { return !ended && target; }
    void advance(float deltaTime);
};

void Tween::State::advance(float deltaTime) {
    elapsed += deltaTime;
    if (elapsed < 0) return;
    // Made only when the delay is over, so the starting value is the one the target has then, not
    // when the tween was added.
    if (!step) step = begin();

    constexpr float kSlack = 1e-4f;
    // Measured in passes. Without a duration, a tween with a finite number of passes finishes at
    // its first step.
    const float progress = duration > 0 ? elapsed / duration : static_cast<float>(std::max(passes, 1));
    // The slack keeps a rounding error just short of the end from costing another frame.
    const bool finished = passes != kForever && progress + kSlack >= static_cast<float>(passes);
    // With two passes of 0.5 seconds, 0.8 gives a progress of 1.6: pass 1 at 0.6, or 0.4 if it
    // swings back. The finish counts as the end of the last pass, so two passes with `yoyo` end at
    // the start value.
    const int pass = finished ? passes - 1 : static_cast<int>(progress);
    const float k = finished ? 1 : progress - static_cast<float>(pass);
    // Set before the calls below, so that a completion already finds the tween no longer running.
    ended = finished;
    step(evaluate(curve, yoyo && pass % 2 == 1 ? 1 - k : k));
    if (finished && complete) complete();
}

Tween Tween::ease(Curve curve) const {
    if (const auto state = state_.lock()) state->curve = curve;
    return *this;
}

Tween Tween::delay(float seconds) const {
    // Overwrites the time run so far, so it belongs right after the tween's creation.
    if (const auto state = state_.lock()) state->elapsed = -seconds;
    return *this;
}

Tween Tween::repeat(int passes) const {
    if (const auto state = state_.lock()) state->passes = passes;
    return *this;
}

Tween Tween::yoyo(int passes) const {
    if (const auto state = state_.lock()) state->yoyo = true;
    return repeat(passes);
}

Tween Tween::onComplete(const Lifetime& owner, std::function<void()> fn) const {
    // A later call replaces the earlier function. A tween that is killed before its last step
    // never calls it.
    if (const auto state = state_.lock(); state && fn) state->complete = owner.guard(std::move(fn));
    return *this;
}

bool Tween::running() const {
    const auto state = state_.lock();
    return state && state->running();
}

void Tween::kill() const {
    if (const auto state = state_.lock()) state->ended = true;
}

Tween Tweens::add(Node& target, float duration, std::function<Step()> begin) {
    running_.push_back(std::make_shared<Tween::State>(Tween::State{&target, duration, std::move(begin)}));
    return Tween(running_.back());
}

void Tweens::kill(const Node& target) {
    for (const auto& state : running_) {
        // Only marked, not erased, because a step or completion may call this while `advance` is
        // walking the list.
        if (state->target.get() == &target) state->ended = true;
    }
}

void Tweens::advance(float deltaTime) {
    // By index: a completion may add tweens, which begin on the next frame.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        // The reference outlives a growing list, since the list holds pointers and the state
        // itself stays put.
        Tween::State& state = *running_[i];
        // A step that fails ends its own tween; the others still get their turn.
        if (state.running() && !log::guarded("tween", [&] { state.advance(deltaTime); })) state.ended = true;
    }
    std::erase_if(running_, [](const auto& state) { return !state->running(); });
}

namespace tween {
namespace {

/// Moves a property from the value it has when the tween begins.
template <class Object, class Value>
Tween property(Node& target, Object& object, Value (Object::*get)() const, void (Object::*set)(Value), Value to,
               float duration) {
    // The object is held by reference and must live as long as the target, whose loss is what
    // stops the tween. At 1 the goal is set as given, free of rounding from the interpolation.
    return scene().tweens().add(target, duration, [=, &object] {
        return [=, &object, from = (object.*get)()](float k) { (object.*set)(k == 1 ? to : lerp(from, to, k)); };
    });
}

}  // namespace

Tween run(Node& target, float duration, std::function<void(float)> step) {
    return scene().tweens().add(target, duration, [step = std::move(step)] { return step; });
}

Tween fade(Node& node, float alpha, float duration) {
    return property(node, node, &Node::alpha, &Node::setAlpha, alpha, duration);
}

Tween fade(Graphic& graphic, float alpha, float duration) {
    // Written out because the alpha is read from within the colour and has no getter to pass to
    // `property`.
    return scene().tweens().add(graphic.node(), duration, [alpha, &graphic] {
        return [alpha, &graphic, from = graphic.color().a](float k) { graphic.setAlpha(lerp(from, alpha, k)); };
    });
}

Tween color(Graphic& graphic, Color color, float duration) {
    return property(graphic.node(), graphic, &Graphic::color, &Graphic::setColor, color, duration);
}

Tween fill(Image& image, float amount, float duration) {
    return property(image.node(), image, &Image::fillAmount, &Image::setFillAmount, amount, duration);
}

Tween scale(Node& node, float scale, float duration) {
    return tween::scale(node, {scale, scale}, duration);
}

Tween scale(Node& node, Vec2 scale, float duration) {
    // Naming the types picks the setter that takes a `Vec2`.
    return property<Node, Vec2>(node, node, &Node::scale, &Node::setScale, scale, duration);
}

Tween move(Node& node, Vec2 position, float duration) {
    return property(node, node, &Node::position, &Node::setPosition, position, duration);
}

Tween rotate(Node& node, float degrees, float duration) {
    return property(node, node, &Node::rotation, &Node::setRotation, degrees, duration);
}

Tween resize(Node& node, Vec2 sizeDelta, float duration) {
    return property(node, node, &Node::sizeDelta, &Node::setSizeDelta, sizeDelta, duration);
}

Tween anchors(Node& node, Vec2 min, Vec2 max, float duration) {
    // Both corners move in one step, from values read at the same moment.
    return scene().tweens().add(node, duration, [min, max, &node] {
        return [min, max, &node, fromMin = node.anchorMin(), fromMax = node.anchorMax()](float k) {
            node.setAnchors(lerp(fromMin, min, k), lerp(fromMax, max, k));
        };
    });
}

Tween punch(Node& node, float strength, float duration, int swings) {
    const auto begin = [strength, swings, &node] {
        return [strength, swings, &node, rest = node.scale()](float k) {
            // Each swing is half a sine wave, larger and smaller in turn, and dies away to the
            // resting scale. With strength 0.2 and three swings, a sixth of the way gives about
            // 1.14 times the rest and halfway 0.95.
            node.setScale(rest * (1 + strength * std::sin(k * kPi * static_cast<float>(swings)) * (1 - k) * (1 - k)));
        };
    };
    // The default curve would hurry the first swings and drag out the last.
    return scene().tweens().add(node, duration, begin).ease(Curve::linear);
}

// Leaves the node's values where they are and calls no completion.
void kill(const Node& target) {
    scene().tweens().kill(target);
}

}  // namespace tween
}  // namespace engine
