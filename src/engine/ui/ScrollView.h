// Scrolls its child "content" along one axis, with inertia, elastic ends and the mouse wheel.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Pointer.h"

namespace engine {

class ScrollView : public Behaviour, public DragHandler, public WheelHandler {
public:
    /// Reads `data-axis`, `data-inertia` and `data-elastic`, so that a derived view can be attached to a
    /// `<scroll custom="true">`.
    ScrollView();

    Node& content() const { return content_; }
    bool horizontal() const { return axis_ == 0; }
    bool vertical() const { return axis_ == 1; }

    /// How far it has been scrolled from the top or the left, and how far it can be.
    float offset() const;
    float maxOffset() const;
    /// Settles the layout first and stops any movement.
    void setOffset(float offset);
    /// 0 at the left or the bottom, 1 at the right or the top.
    float normalizedPosition() const;
    void setNormalizedPosition(float position);
    /// Centres a node of the content in the view, as far as the ends allow.
    void scrollTo(const Node& item);
    void stopMovement() { velocity_ = 0; }

    bool inertia = true;
    bool elastic = true;

    /// With the normalised position, at most once a frame.
    Signal<float> scrolled;

    void onDragInit(const PointerEvent& event) override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    bool onWheel(float notches) override;

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    void moveTo(float offset);
    void coast(float deltaTime);
    float along(Vec2 movement) const;

    Node& content_;
    int axis_ = 1;
    float velocity_ = 0;
    float previousOffset_ = 0;
    float dragStartOffset_ = 0;
    Vec2 dragStartPoint_;
    bool dragging_ = false;
};

}  // namespace engine
