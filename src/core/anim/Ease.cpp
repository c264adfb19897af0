/*
 * Builds tweens that slide a node vertically and runs them as routines of the controller. Each
 * step goes from raw progress through the optional flip and the curve to the callbacks.
 */
#include "core/anim/Ease.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/util/Util.h"

namespace {

constexpr float kLongDropShare = 0.4f;

float safeHeight() {
    return MonoBehave::hierarchy().safeArea.ysize();
}

/// Where a centred panel is just below the safe area.
float belowScreen(const Node& panel) {
    // With a safe area 1000 high and a panel of 400 this is -700, which puts the panel's top edge
    // at -500, the area's lower edge.
    return -(safeHeight() + panel.sizeDelta().y) / 2;
}

}  // namespace

Ease Ease::slide(const engine::Lifetime& go, Node& moved, float fromY, float toY) {
    return Ease(go).fn(moved.guard([&moved, fromY, toY](float /*k*/, float kt) {
        // The clamp cuts off curves that overshoot, so the node never leaves the span between the
        // two positions.
        moved.setPosition({0, engine::lerp(fromY, toY, engine::clamp01(kt))});
    }));
}

Ease Ease::BottomToTop(Node& go, float scale, float notchPlus) {
    return slide(go, go, -(go.size().y + notchPlus) * scale, 0);
}

Ease Ease::TopToBottom(Node& go, float scale, float notchPlus) {
    return slide(go, go, 0, -(go.size().y + notchPlus) * scale);
}

Ease Ease::PopupBottomToTop(const engine::Lifetime& go, Node& tr) {
    return slide(go, tr, belowScreen(tr), 0);
}

Ease Ease::PopupTopToBottom(const engine::Lifetime& go, Node& tr) {
    return slide(go, tr, 0, belowScreen(tr));
}

Ease Ease::PopupTopToBottomPopop(const engine::Lifetime& go, Node& tr) {
    return slide(go, tr, 0, -(2 * safeHeight() + tr.sizeDelta().y) * kLongDropShare);
}

void Ease::step(float k) const {
    if (!go_.alive()) return;
    // Flipped before the curve, so the callbacks get the flipped `k` too.
    if (inverse_) k = 1 - k;
    const float kt = tween_ ? tween_(k) : k;
    if (fn_) fn_(k, kt);
    if (extFn_) extFn_(k, kt);
}

Ease& Ease::run(float dur) {
    auto end = [go = go_, endFn = endFn_] {
        if (go.alive() && endFn) endFn();
    };
    // The routine keeps its own copy, so a temporary `Ease` may die after this call, and setters
    // called later do not reach the running tween.
    coru_ = MonoBehave::main().start(Util::coruLoop([self = *this](float k) { self.step(k); }, std::move(end), dur));
    return *this;
}

Ease& Ease::interrupt() {
    coru_.stop();
    return *this;
}
