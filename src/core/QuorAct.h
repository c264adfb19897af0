// One timed action of the controller's per-frame action list.
#pragma once

#include <functional>

#include "engine/base/Lifetime.h"

class QuorAct {
public:
    using Run = std::function<void(float k, QuorAct& self)>;
    using End = std::function<void(QuorAct& self)>;

    static constexpr int initialCapacity = 512;

    /// Called each frame with the progress in [0, 1]. Empty once the action has ended and its entry is free.
    Run fnRun;
    End fnEnd;
    /// Game time of the start.
    float t0 = 0;
    float dur = 0;
    float durRcp = 0;

    /// `start` is in game time. An action without a duration gets one step, with a progress of 1.
    void reset(const engine::Lifetime& owner, Run run, End end, float duration, float start);
    /// One step at game time `t1`. An action whose owner is gone ends without a call.
    void operate(float t1);

private:
    engine::LifetimeToken owner_;
};
