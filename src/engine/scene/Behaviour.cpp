/*
 * Keeps a behaviour's callbacks in step with its node's activity, and hands routines and timed
 * calls to the scene's scheduler. A non-negative update slot counts as enabled; `syncEnabled`
 * compares it with the node and enlists or delists the behaviour before telling it.
 */
#include "engine/scene/Behaviour.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Behaviour::Behaviour() : node_(Node::Construction::take()) {}

Behaviour::~Behaviour() {
    scene().delist(*this);
}

RoutineHandle Behaviour::start(Routine routine) {
    if (activeInHierarchy()) return scene().scheduler().start(*this, std::move(routine));
    log::warning("routine not started: {} is inactive", node_.path());
    return {};
}

void Behaviour::stopRoutines() {
    ++routineEpoch_;
}

void Behaviour::after(double delay, std::function<void()> fn) {
    scene().scheduler().after(*this, delay, std::move(fn));
}

void Behaviour::cancelTimedCalls() {
    ++timerEpoch_;
}

// A callback may switch the node again, so each step looks at how things stand now.
void Behaviour::syncEnabled() {
    if (activeInHierarchy() && !created_) {
        // Set before the callback: if `onCreate` switches the node, this function runs again
        // inside it and must not create twice.
        created_ = true;
        notify(&Behaviour::onCreate);
    }
    // Read only after `onCreate`, whose nested call may already have settled everything.
    const bool enabled = updateSlot_ >= 0;
    if (enabled == activeInHierarchy()) return;
    if (enabled) {
        scene().delist(*this);
        notify(&Behaviour::onDisable);
    } else {
        scene().enlist(*this);
        notify(&Behaviour::onEnable);
    }
}

void Behaviour::notify(void (Behaviour::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        log::exception(node_.path(), std::current_exception());
    }
}

}  // namespace engine
