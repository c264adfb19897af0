// The spinner shown while the game waits: over the whole dimmed screen, or small in one field of a dialog.
#pragma once

#include <functional>

#include "core/MonoBehave.h"

/// Callbacks may be empty.
class BusyIndicator : public MonoBehave {
public:
    using Action = std::function<void()>;
    /// True while what is waited for is still under way by a way of its own, such as a connection to the relay.
    using InFlight = std::function<bool()>;

    static constexpr float invalidValue = -1;
    /// Seconds that it stays fully shown before a patient hide.
    static constexpr float shownMinDur = 1;
    /// Seconds that it may stay up with nothing in flight (no request, no answer waiting, no `InFlight` that holds)
    /// and no button on it,
    /// beyond its own time-out. Longer than that, whatever it waited for has ended without hiding it: that is
    /// logged as an error, starting with `overdueReport`, and it hides itself so that the game can be used again.
    static constexpr float longestIdleWait = 30;
    static constexpr const char* overdueReport = "the busy indicator outlived its wait";

    void show() { showTimeout(invalidValue, {}); }
    /// While `inFlight` holds, the wait is not idle (see `longestIdleWait`).
    void showWhile(InFlight inFlight);
    /// With a `timeout` above 0 it hides itself after that many seconds, two at the least, and calls `timeoutFn`.
    void showTimeout(float timeout, Action timeoutFn);
    /// `giveItARest` lets it stay for `shownMinDur` first. When it is already hidden `endFn` is not called.
    void hide(bool giveItARest, Action endFn = {});
    void hideChecked();

private:
    void onCreate() override;
    void onUpdate() override;

    Routine growIn(float timeout, Action timeoutFn);
    Routine shrinkOut(bool giveItARest, Action endFn);
    void present(float share);
    void watch();

    Image& imgBG = find<Image>("imgBG");
    Node& imgFG = find("imgFG");
    Node& trSpinner = find("trSpinner");
    float alphaBG = imgBG.color().a;
    const Vec2 indicatorSize = imgFG.sizeDelta();
    float shownAt = 0;
    /// Of the present show: its own time-out (0 for none), and the seconds up while nothing was in flight.
    float timeout_ = 0;
    float idleUp_ = 0;
    InFlight inFlight_;
    bool hiding_ = false;
};
