/*
 * Keeps an on/off value and draws it as a fill and a knob. `setState` places them at once, while
 * `toggle` flips the value, tells the handler and then slides them; both end in `place`, which
 * takes a share from 0 (off) to 1 (on).
 */
#include "core/widgets/CustomToggle.h"

#include <algorithm>

#include "core/Main.h"
#include "core/util/Ext.h"

namespace {

constexpr float kSlideDur = 0.3f;
/// Of the track's thickness.
constexpr float kKnobShare = 1.2f;

}  // namespace

void CustomToggle::onCreate() {
    Ext::onClickAdd(btnToggle, std::bind_front(&CustomToggle::toggle, this), false);
}

void CustomToggle::init(bool value, std::function<void(bool)> handler) {
    fn = std::move(handler);
    setState(value);
}

void CustomToggle::setState(bool value) {
    on = value;
    assign(false);
}

void CustomToggle::toggle() {
    on = !on;
    // Called through a copy, since the handler may call `init` and replace `fn`.
    if (const auto handler = fn) handler(on);
    assign(true);
}

void CustomToggle::assign(bool animated) {
    animation_.revoke();
    if (!animated) return place(on ? 1 : 0);
    const auto step = [this](float k, QuorAct&) { place(on ? k : 1 - k); };
    main().addAction(animation_, step, kSlideDur);
}

void CustomToggle::place(float onShare) {
    const Vec2 track = trToggle0.parent()->sizeDelta();
    const float thickness = std::min(track.x, track.y);
    trToggle1.setSizeDelta(engine::lerp(Vec2{thickness, thickness}, track, onShare));
    Ext::setSizeDelta(trToggle2, kKnobShare * thickness);
    // On a track of 100 by 40 the knob travels 60.
    trToggle2.setPosition({(track.x - thickness) * onShare, 0});
}
