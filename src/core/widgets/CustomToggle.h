// An on/off switch whose track fills up behind its knob. The game's own screens use `CustomToggle2`.
#pragma once

#include <functional>

#include "core/MonoBehave.h"

/// The parent of "trToggle0" is the track. The fill and the knob are anchored at its left end.
class CustomToggle : public MonoBehave {
public:
    /// Shows the state at once. `handler` is given the new state after each tap.
    void init(bool value, std::function<void(bool)> handler);
    /// Shows the state at once and calls nothing.
    void setState(bool value);
    void toggle();

private:
    void onCreate() override;
    void assign(bool animated);
    void place(float onShare);

    Node& trToggle0 = find("trToggle0");
    /// The fill.
    Node& trToggle1 = find("trToggle1");
    /// The knob.
    Node& trToggle2 = find("trToggle2");
    Button& btnToggle = find<Button>("btnToggle");

    bool on = false;
    std::function<void(bool)> fn;
    engine::Lifetime animation_;
};
