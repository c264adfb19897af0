// Goes through what is on screen in drawing order. Drawing, hit testing and inspection all see the same thing.
#pragma once

#include <functional>

#include "engine/base/Transform.h"

namespace engine {

class Node;

struct Placed {
    Node* node = nullptr;
    Rect rect;            ///< In the node's own space.
    Transform transform;  ///< From there to the canvas.
    Rect clip;            ///< On the canvas.
    float alpha = 1;
    bool ghost = false;
};

/// Visits the active nodes from back to front, leaving out those scaled to nothing and list items far out of view.
void walkScene(Node& root, const std::function<void(const Placed&)>& visit);

/// Steers a walk that wants to know where each subtree begins and ends, and may leave one out.
class WalkGuide {
public:
    /// False to go on without what lies below it; `leave` then does not come.
    virtual bool enter(const Placed& placed) = 0;
    virtual void leave(const Placed& placed) = 0;
    /// A child of a node entered that is not entered within it: left out, or (`later`) on a layer of its own that
    /// comes after everything else.
    virtual void passOver(Node& child, bool later) = 0;

protected:
    ~WalkGuide() = default;
};

void walkScene(Node& root, WalkGuide& guide);

}  // namespace engine
