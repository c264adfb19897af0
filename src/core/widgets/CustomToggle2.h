// The on/off switch of the settings and the pause menu. It sits on the kit's `<Toggle>`.
#pragma once

#include <functional>

#include "core/MonoBehave.h"

class CustomToggle2 : public MonoBehave {
public:
    /// Shows the state at once. `handler` is given the new value of `value` after each tap.
    void init(bool value, std::function<void(bool)> handler);
    /// Shows the state at once and calls nothing.
    void setState(bool value);
    void toggle();
    bool value() const { return !on; }

private:
    void onCreate() override;
    void assign(bool animated);
    void place(float offShare);

    Node& trGray = find("trGray");
    Node& trWhite = find("trWhite");
    Node& trCircleCon = find("trCircleCon");
    Button& btnToggle = find<Button>("btnToggle");
    const float travel_ = std::abs(trCircleCon.position().x);

    /// True while the switch shows its off state.
    bool on = false;
    std::function<void(bool)> fn;
    engine::Lifetime animation_;
};
