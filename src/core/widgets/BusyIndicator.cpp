/*
 * Shows a spinner for as long as something is waited for. Every way of showing passes through
 * `showTimeout`, which resets what the last show left behind and starts the grow-in; `hide` starts
 * the shrink-out, whose last step deactivates the node. Meanwhile `onUpdate` turns the picture and
 * runs a watch that adds up idle seconds and hides an indicator that has stayed up too long.
 */
#include "core/widgets/BusyIndicator.h"

#include <algorithm>
#include <cmath>

#include "core/Hierarchy.h"
#include "core/anim/Twe.h"
#include "core/frames/FrameBase.h"
#include "core/settings/Conf.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace {

// The spinner's animation frames are turns of one picture.
constexpr float kFramesPerSecond = 24;
constexpr float kFramesPerTurn = 30;

}  // namespace

BusyIndicator& Ext::addBusyIndicator(Node& node) {
    if (auto* existing = node.getInChildren<BusyIndicator>()) return *existing;
    auto& made = node.make<BusyIndicator>("core/BusyIndicator");
    made.show();
    return made;
}

void BusyIndicator::onCreate() {
    if (node().parent() == &hierarchy().trSafeArea) return hierarchy().coverNotches(node());
    // Inside a field it neither dims nor blocks.
    alphaBG = 0;
    node().setGhost(true);
    imgFG.require<Image>().setVisible(false);
}

void BusyIndicator::onUpdate() {
    // Whole frames make it turn in steps of 12 degrees: at 1.5 s, frame 36 wraps to 6, which is
    // -72 degrees.
    const float frame = std::fmod(std::trunc(engine::gameTime() * kFramesPerSecond), kFramesPerTurn);
    trSpinner.setRotation(-360 * frame / kFramesPerTurn);
    watch();
}

void BusyIndicator::watch() {
    // A request still out ends by its own time-out, and a button on the indicator is a way out.
    if (hiding_ || engine::platform().busy() || (inFlight_ && inFlight_()) || node().getInChildren<Button>()) return;
    idleUp_ += engine::deltaTime();
    // Without a time-out `timeout_` is -1 and counts as 0, so the limit is 30 s; a time-out of 10
    // makes it 40. Time in flight pauses the count but does not reset it.
    if (idleUp_ <= std::max(timeout_, 0.f) + longestIdleWait) return;
    const FrameBase* top = FrameBase::frameTop();
    Util::err("{0}: up {1} s with nothing in flight, over {2}", overdueReport, static_cast<int>(idleUp_),
              top ? top->node().name() : "no screen");
    hide(false);
}

void BusyIndicator::showWhile(InFlight inFlight) {
    show();
    // Set after `show`, which clears it.
    inFlight_ = std::move(inFlight);
}

void BusyIndicator::showTimeout(float timeout, Action timeoutFn) {
    timeout_ = timeout;
    idleUp_ = 0;
    hiding_ = false;
    inFlight_ = nullptr;
    setActive(true);
    if (activeInHierarchy()) start(growIn(timeout, std::move(timeoutFn)));
}

void BusyIndicator::hide(bool giveItARest, Action endFn) {
    if (!activeSelf()) return Util::debug("logic error: busy indicator already hidden");
    // Stops the watch, which would otherwise hide it again during the shrink-out.
    hiding_ = true;
    if (activeInHierarchy()) {
        start(shrinkOut(giveItARest, std::move(endFn)));
    } else {
        if (endFn) endFn();
        setActive(false);
    }
}

void BusyIndicator::hideChecked() {
    if (activeSelf()) hide(true);
}

void BusyIndicator::present(float share) {
    const Vec2 room = imgBG.node().size();
    const float side = std::min(room.x, room.y);
    const bool fits = indicatorSize.x <= room.x && indicatorSize.y <= room.y;
    // In a room too small for its own size it becomes a square of the shorter side.
    imgFG.setSizeDelta((fits ? indicatorSize : Vec2{side, side}) * share);
    imgBG.setAlpha(alphaBG * share);
}

Routine BusyIndicator::growIn(float timeout, Action timeoutFn) {
    co_await engine::over(Conf::busyShowDur, [this](float k) { present(Twe::opow5(k)); });
    shownAt = engine::gameTime();
    if (timeout <= 0) co_return;
    // The time-out includes both animations, so only the remainder is waited for here, and never
    // less than `shownMinDur`.
    co_await engine::seconds(std::max(timeout - Conf::busyShowDur - Conf::busyHideDur, shownMinDur));
    hide(true, std::move(timeoutFn));
}

Routine BusyIndicator::shrinkOut(bool giveItARest, Action endFn) {
    // Counted from the end of the grow-in: after 0.4 s fully shown, 0.6 s are left.
    const float rest = shownMinDur - (engine::gameTime() - shownAt);
    if (giveItARest && rest > 0) co_await engine::seconds(rest);
    co_await engine::over(Conf::busyHideDur, [this](float k) { present(1 - Twe::opow5(k)); });
    // A failed callback must not leave the screen blocked.
    if (endFn) engine::log::guarded("busy indicator", endFn);
    setActive(false);
}
