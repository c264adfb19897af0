// A light tween that is built, set up and started in one expression:
// `Ease::BottomToTop(node, 1, 0).tween(Twe::opow4).endFn(done).run(0.6f)`.
#pragma once

#include <functional>
#include <utility>

#include "core/anim/Twe.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Routine.h"

namespace engine {
class Node;
}

/// It runs on the controller, so it goes on while its target is inactive.
class Ease {
public:
    /// Takes the raw progress and the eased value.
    using Step = std::function<void(float k, float kt)>;

    /// No callback is made once `go` is gone.
    explicit Ease(const engine::Lifetime& go) : go_(go.token()) {}

    // Frames, by their own height.
    static Ease BottomToTop(engine::Node& go, float scale, float notchPlus);
    static Ease TopToBottom(engine::Node& go, float scale, float notchPlus);
    // A dialog's panel, to and from the edge of the safe area.
    static Ease PopupBottomToTop(const engine::Lifetime& go, engine::Node& tr);
    static Ease PopupTopToBottom(const engine::Lifetime& go, engine::Node& tr);
    static Ease PopupTopToBottomPopop(const engine::Lifetime& go, engine::Node& tr);

    /// The progress runs from 1 to 0.
    Ease& inverse(bool on) { return set(inverse_, on); }
    Ease& tween(std::function<float(float)> curve) { return set(tween_, std::move(curve)); }
    Ease& fn(Step step) { return set(fn_, std::move(step)); }
    /// A second step, called after the first.
    Ease& extFn(Step step) { return set(extFn_, std::move(step)); }
    Ease& endFn(std::function<void()> end) { return set(endFn_, std::move(end)); }

    /// The first step runs at once. Without a duration only the end callback does.
    Ease& run(float dur);
    /// Stops without the end callback.
    Ease& interrupt();
    engine::RoutineHandle coru() const { return coru_; }

private:
    static Ease slide(const engine::Lifetime& go, engine::Node& moved, float fromY, float toY);
    void step(float k) const;

    template <class T>
    Ease& set(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    engine::LifetimeToken go_;
    bool inverse_ = false;
    std::function<void()> endFn_;
    Step fn_;
    Step extFn_;
    std::function<float(float)> tween_ = Twe::ipow5;
    engine::RoutineHandle coru_;
};
