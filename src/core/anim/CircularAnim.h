// The full-screen circle wipe that covers the screen while one thing is exchanged for another.
#pragma once

#include <functional>

#include "core/MonoBehave.h"
#include "core/settings/Conf.h"
#include "engine/ui/CircleWipe.h"

/// Times are in seconds, and callbacks may be empty.
class CircularAnim : public MonoBehave {
public:
    using Action = std::function<void()>;

    static constexpr float kCoveredDur = 0.1f;

    /// Closes, calls `midFn`, opens and calls `endFn`. The default times are those of a frame's transition.
    void blink(Color color, Action midFn, Action endFn = {}, float durShow = Conf::circularAnimShowDurInSeconds,
               float durHide = Conf::circularAnimHideDurInSeconds, float delayShow = 0, float delayHide = kCoveredDur);
    /// Only closes: the screen stays covered.
    void blinkShow(Color color, Action endFn, float dur, float delay);
    /// Only opens, from a covered screen.
    void blinkHide(Color color, Action endFn, float dur, float delay);

private:
    void onDisable() override { running_ = 0; }

    void play(Color color, Routine wipe);
    Routine close(float dur, float delay);
    Routine cover(Action endFn, float dur, float delay);
    Routine uncover(Action endFn, float dur, float delay);
    Routine exchange(Action midFn, float dur, float delay, Routine opening);

    engine::CircleWipe& img = node().require<engine::CircleWipe>();
    /// Wipes may overlap. The overlay stays for the last of them, which would otherwise lose its callbacks.
    int running_ = 0;
};
