/*
 * Binds an action to a button and decides which presses set it off. `Ext::onClickAdd` wraps the
 * action with the click sound and gives it to the component on the button's node, adding one if
 * needed. A press shrinks the node, and the release restores it before it is judged as a click.
 */
#include "core/widgets/InterceptTapSwipe.h"

#include "core/Hierarchy.h"
#include "core/look/Sfx.h"
#include "core/util/Ext.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kPressedScale = 0.98f;

}  // namespace

void Ext::onClickAdd(Button& button, std::function<void()> action, bool withAnim, bool /*hasParentScroll*/,
                     bool hasSound) {
    auto click = [action = std::move(action), hasSound] {
        if (hasSound) MonoBehave::hierarchy().sfx->click();
        if (action) action();
    };
    button.clicked.clear();
    button.node().getOrAdd<InterceptTapSwipe>().asButtonWithScroll(std::move(click), withAnim);
}

void Ext::invokeClick(Button& button) {
    // A button that was not bound through `onClickAdd` has no such component, and nothing happens.
    if (const auto* tap = button.node().get<InterceptTapSwipe>()) tap->invokeClick();
}

void InterceptTapSwipe::asButtonWithScroll(std::function<void()> fn, bool withAnim) {
    lastClickedAt = 0;
    fnButtonClick = std::move(fn);
    pressedScale = withAnim ? kPressedScale : 1;
    fnPress = [this](const engine::PointerEvent&) { asButtonPress(); };
    fnRelease = [this](const engine::PointerEvent& event) { asButtonRelease(event); };
}

// Handlers are called through copies, because a click may bind its button anew.
void InterceptTapSwipe::invokeClick() const {
    if (const auto click = fnButtonClick) click();
}

void InterceptTapSwipe::onPointerDown(const engine::PointerEvent& event) {
    if (const Handler handler = fnPress) handler(event);
}

void InterceptTapSwipe::onPointerUp(const engine::PointerEvent& event) {
    if (const Handler handler = fnRelease) handler(event);
}

void InterceptTapSwipe::asButtonPress() {
    shrunk_ = pressedScale != 1;
    if (shrunk_) node().setScale(pressedScale);
}

void InterceptTapSwipe::unpress() {
    // The exchange lets both a release and `onDisable` call this: the scale is reset once per
    // press.
    if (std::exchange(shrunk_, false)) node().setScale(1);
}

void InterceptTapSwipe::asButtonRelease(const engine::PointerEvent& event) {
    unpress();
    // After a click at 10.0 s a release at 10.3 is dropped without extending the pause, so one at
    // 10.5 counts.
    if (event.dragging || engine::gameTime() - lastClickedAt <= ignoreClickSpamDur) return;
    lastClickedAt = engine::gameTime();
    if (node().require<Button>().interactable()) invokeClick();
}
