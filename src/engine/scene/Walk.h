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

}  // namespace engine
