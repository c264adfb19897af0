// Pointer events, and the interfaces through which a behaviour receives them.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// Points are canvas units from the lower left corner of the screen.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< Since the previous event; at the start of a drag, since the press.
    Vec2 pressPosition;
    bool dragging = false;  ///< The pointer has passed the drag threshold and a `DragHandler` has it.
};

/// A press goes to the nearest node with such a handler, from the node that was hit (see `Node::blocks`) upwards.
/// The release goes to the same node wherever it happens, and before the end of a drag.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
};

/// Found in the same way as the `PressHandler`, but on its own.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// At the press, when a drag may follow.
    virtual void onDragInit(const PointerEvent&) {}
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// Positive notches turn away from the user. Returns false to pass them on upwards.
    virtual bool onWheel(float notches) = 0;
};

}  // namespace engine
