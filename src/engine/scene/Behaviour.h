// Base of everything that sits on a node and takes part in its life cycle.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/base/Lifetime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace engine {

/// Made only by `Node::add`. The node is known from the start, so members can be looked up where they are declared:
/// `Text& txtTitle = find<Text>("txtTitle");`
class Behaviour : public Lifetime {
public:
    virtual ~Behaviour();

    Node& node() const { return node_; }
    void setActive(bool active) { node_.setActive(active); }
    bool activeSelf() const { return node_.activeSelf(); }
    bool activeInHierarchy() const { return node_.activeInHierarchy(); }

    /// The nearest node of that name below this one, or its behaviour `T`. A missing one throws `SceneError`.
    template <class T = Node>
    T& find(std::string_view path) const {
        return node_.find<T>(path);
    }
    /// For what only some of a behaviour's templates have.
    template <class T = Node>
    T* findOptional(std::string_view path) const {
        return node_.findOptional<T>(path);
    }
    /// Puts a new behaviour on a named node below this one.
    template <class T, class... Args>
    T& attach(std::string_view path, Args&&... args) {
        return node_.find(path).add<T>(std::forward<Args>(args)...);
    }

    /// Runs the routine up to its first wait. It stops when the node is deactivated, and does not start on a node
    /// that is not active in the hierarchy.
    RoutineHandle start(Routine routine);
    void stopRoutines();

    /// Calls `fn` after `delay` seconds of game time, active or not, unless this behaviour is gone by then.
    void after(double delay, std::function<void()> fn);
    void cancelTimedCalls();

protected:
    Behaviour();

    /// The first time the node is active. Children hear of it before their parents.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onDisable() {}
    /// Only after `onCreate`.
    virtual void onDestroy() {}
    /// During the layout pass, when the node's size has changed (and the first time).
    virtual void onResize() {}

private:
    friend class Node;
    friend class Scene;
    friend class Scheduler;

    void syncEnabled();
    void notify(void (Behaviour::*callback)());

    Node& node_;
    int updateSlot_ = -1;
    unsigned routineEpoch_ = 0;
    unsigned timerEpoch_ = 0;
    bool created_ = false;
    bool started_ = false;
};

}  // namespace engine
