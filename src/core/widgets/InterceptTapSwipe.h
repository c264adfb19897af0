// Turns a press and its release into one click, with a press scale and a debounce. `Ext::onClickAdd` adds it.
#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Pointer.h"

/// Drags need no handing on: the input system gives them to the nearest scroll view around the button.
class InterceptTapSwipe : public engine::Behaviour, public engine::PressHandler {
public:
    using Handler = std::function<void(const engine::PointerEvent&)>;

    /// Seconds after a click in which the button gives no other.
    static constexpr float ignoreClickSpamDur = 0.4f;

    Handler fnPress;
    Handler fnRelease;

    /// Installs the handlers of a button. The node must have a `Button`.
    void asButtonWithScroll(std::function<void()> fn, bool withAnim);
    /// Without the debounce, and whether or not the button is interactable.
    void invokeClick() const;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

private:
    void onDisable() override { unpress(); }

    void asButtonPress();
    void asButtonRelease(const engine::PointerEvent& event);
    void unpress();

    std::function<void()> fnButtonClick;
    float pressedScale = 1;
    float lastClickedAt = 0;
    bool shrunk_ = false;
};
