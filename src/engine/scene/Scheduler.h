// Resumes routines and makes timed calls when they are due.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Routine.h"

namespace engine {

class Behaviour;

/// A started routine, with the chain of routines that it is waiting for.
struct RoutineRun {
    std::optional<Routine> root;
    std::coroutine_handle<> innermost;
    Handle<Behaviour> owner;
    unsigned epoch = 0;
    Wait::For waitsFor = Wait::For::nextFrame;
    double wakeTime = 0;
    int pausedInFrame = 0;
    bool stopped = false;

    bool alive() const;
};

class Scheduler {
public:
    RoutineHandle start(Behaviour& owner, Routine routine);
    void after(Behaviour& owner, double delay, std::function<void()> fn);

    void runTimedCalls();
    void resumeRoutines();
    void resumeAtEndOfFrame();

    /// Whether the owner has not stopped its routines since this one began.
    static bool current(const RoutineRun& run);

private:
    struct TimedCall {
        Handle<Behaviour> owner;
        unsigned epoch = 0;
        double time = 0;
        std::function<void()> fn;
    };

    static void resume(RoutineRun& run);
    void resumeIf(bool (*due)(const RoutineRun&));

    std::vector<std::shared_ptr<RoutineRun>> runs_;
    std::vector<TimedCall> calls_;
};

}  // namespace engine
