/*
 * Runs coroutines across frames and makes delayed calls. `Scheduler::start` runs a routine up to
 * its first wait, which records in the `RoutineRun` what is to be resumed and when; once a frame
 * `resumeIf` goes through the runs and continues those that are due. Routines that await one
 * another share one run and hand control directly to each other. Stopping only makes a run count
 * as dead, and the sweep after the loop frees it.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Sums of frame times miss their mark by a rounding error; without this a wait would take one frame more.
constexpr double kTimeSlack = 1e-5;

bool isDue(const RoutineRun& run) {
    const Clock& clock = platform().clock();
    // A routine that began to wait earlier in this frame, say when an update started it, must not
    // go on in the same frame.
    if (run.pausedInFrame == clock.frameCount()) return false;
    switch (run.waitsFor) {
        case Wait::For::nextFrame: return true;
        case Wait::For::gameTime: return clock.preciseTime() + kTimeSlack >= run.wakeTime;
        case Wait::For::realTime: return clock.realTime() + kTimeSlack >= run.wakeTime;
        case Wait::For::endOfFrame: break;
    }
    return false;
}

}  // namespace

// Passes control back to the awaiting routine. A root has no caller and a dead run must not go on,
// so both return to `Scheduler::resume`.
std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    return promise.caller && promise.run->alive() ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) noexcept {
    frame_.promise().caller = caller;
    // Handed down the chain so that a wait at any depth finds the run.
    frame_.promise().run = caller.promise().run;
    return caller.promise().run->alive() ? std::coroutine_handle<>(frame_) : std::noop_coroutine();
}

void Routine::await_resume() const {
    // Throws in the awaiting routine, so a failure climbs until one catches it or the root ends
    // with it.
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame waiting) const {
    const Clock& clock = platform().clock();
    RoutineRun& run = *waiting.promise().run;
    run.innermost = waiting;
    run.waitsFor = what;
    run.wakeTime = (what == For::realTime ? clock.realTime() : clock.preciseTime()) + duration;
    run.pausedInFrame = clock.frameCount();
}

Routine until(std::function<bool()> condition) {
    while (!condition()) co_await nextFrame();
}

Routine over(float duration, std::function<void(float)> step) {
    for (float now = 0; now < duration;) {
        now += deltaTime();
        // Sets the exact end, so the last progress is 1 and the loop finishes. With a duration of
        // 1 and frames of 0.4 the steps get 0.4, 0.8 and 1.
        if (now + kTimeSlack >= duration) now = duration;
        step(now / duration);
        co_await nextFrame();
    }
}

bool RoutineRun::alive() const {
    return !stopped && Scheduler::current(*this);
}

bool RoutineHandle::running() const {
    const auto run = run_.lock();
    return run && run->alive();
}

void RoutineHandle::stop() {
    // Sets a flag and destroys nothing, so a routine may stop itself while it is running.
    if (const auto run = run_.lock()) run->stopped = true;
}

bool Scheduler::current(const RoutineRun& run) {
    // A higher epoch in the owner outdates all its earlier runs at once, without a search through
    // `runs_`.
    return run.owner && run.owner->routineEpoch_ == run.epoch;
}

RoutineHandle Scheduler::start(Behaviour& owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>();
    routine.frame_.promise().run = run.get();
    run->innermost = routine.frame_;
    run->root.emplace(std::move(routine));
    run->owner = &owner;
    run->epoch = owner.routineEpoch_;
    runs_.push_back(run);
    resume(*run);
    return RoutineHandle(run);
}

void Scheduler::resume(RoutineRun& run) {
    run.innermost.resume();
    if (!run.root->frame_.done()) return;
    run.stopped = true;
    if (const std::exception_ptr failure = run.root->frame_.promise().failure) {
        log::exception(run.owner ? "routine of " + run.owner->node().path() : "routine", failure);
    }
}

void Scheduler::resumeIf(bool (*due)(const RoutineRun&)) {
    // By index: a routine may start others.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (run.alive() && due(run)) resume(run);
    }
    std::erase_if(runs_, [](const auto& run) { return !run->alive(); });
}

void Scheduler::resumeRoutines() {
    resumeIf(isDue);
}

void Scheduler::resumeAtEndOfFrame() {
    // `pausedInFrame` is not looked at: a wait begun in this frame is meant to end in it.
    resumeIf([](const RoutineRun& run) { return run.waitsFor == Wait::For::endOfFrame; });
}

void Scheduler::after(Behaviour& owner, double delay, std::function<void()> fn) {
    const double time = platform().clock().preciseTime() + delay;
    // Keeps the calls sorted by time, and those with equal times in the order they were asked for.
    const auto later = std::ranges::upper_bound(calls_, time, {}, &TimedCall::time);
    calls_.insert(later, {&owner, owner.timerEpoch_, time, std::move(fn)});
}

void Scheduler::runTimedCalls() {
    const auto later =
        std::ranges::upper_bound(calls_, platform().clock().preciseTime() + kTimeSlack, {}, &TimedCall::time);
    // Moved out first, because a call may use `after` and so change `calls_`. The epoch is tested
    // just before each call, so an earlier one can still cancel a later one.
    const std::vector<TimedCall> due(std::make_move_iterator(calls_.begin()), std::make_move_iterator(later));
    calls_.erase(calls_.begin(), later);
    for (const TimedCall& call : due) {
        if (call.owner && call.owner->timerEpoch_ == call.epoch) log::guarded("timed call", call.fn);
    }
}

}  // namespace engine
