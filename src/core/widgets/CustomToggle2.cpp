/*
 * Works a switch whose stored flag is the opposite of the value that callers see. `setState` and
 * `value` do the inversion, so `assign` and `place` deal only with the off state.
 */
#include "core/widgets/CustomToggle2.h"

#include "core/Main.h"
#include "core/util/Ext.h"

namespace {

constexpr float kSlideDur = 0.3f;

}  // namespace

void CustomToggle2::onCreate() {
    Ext::onClickAdd(
        btnToggle, [this] { toggle(); }, false);
}

void CustomToggle2::init(bool value, std::function<void(bool)> handler) {
    fn = std::move(handler);
    setState(value);
}

void CustomToggle2::setState(bool value) {
    on = !value;
    assign(false);
}

void CustomToggle2::toggle() {
    on = !on;
    if (const auto handler = fn) handler(value());
    assign(true);
}

void CustomToggle2::assign(bool animated) {
    animation_.revoke();
    trGray.setActive(on);
    if (!animated) return place(on ? 1 : 0);
    main().addAction(
        animation_, [this](float k, QuorAct&) { place(on ? k : 1 - k); }, kSlideDur);
}

void CustomToggle2::place(float offShare) {
    // The circle goes from `travel_` at share 0 (on) to `-travel_` at share 1 (off).
    trCircleCon.setPosition({engine::lerp(travel_, -travel_, offShare), trCircleCon.position().y});
    trWhite.setScale(offShare);
}
