/*
 * Turns game time into progress for one callback: `reset` arms the entry, and `operate` steps it
 * until it ends and empties itself.
 */
#include "core/QuorAct.h"

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"

void QuorAct::reset(const engine::Lifetime& owner, Run run, End end, float duration, float start) {
    owner_ = owner.token();
    fnRun = std::move(run);
    fnEnd = std::move(end);
    t0 = start;
    dur = duration;
    // The 0 is never used as a rate, because without a duration any step from `t0` on is the last.
    durRcp = duration > 0 ? 1 / duration : 0;
}

void QuorAct::operate(float t1) {
    const float elapsed = t1 - t0;
    if (!fnRun || elapsed < 0) return;

    const bool isLast = elapsed >= dur;
    const auto step = [&] {
        fnRun(isLast ? 1 : engine::clamp01(elapsed * durRcp), *this);
        if (isLast && fnEnd && owner_.alive()) fnEnd(*this);
    };
    // A gone owner or a false result from `guarded` ends the action early.
    if (owner_.alive() && engine::log::guarded("timed action", step) && !isLast) return;
    fnEnd = nullptr;
    fnRun = nullptr;
}
