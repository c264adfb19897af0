/*
 * Turns drags, wheel notches and calls into a position of the content node, which is the one
 * record of how far the view is scrolled: `offset` reads it and `moveTo` writes it. During a drag
 * `onDrag` moves the content while `onUpdate` measures its speed; afterwards `coast` uses up that
 * speed and draws any overshoot back. Listeners hear of movement from `onUpdate`, whoever caused
 * it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kRestingSpeed = 8;
constexpr float kSpringRate = 14;
constexpr float kOvershootBraking = 30;
constexpr float kVelocitySmoothing = 20;
constexpr float kStretchiness = 0.55f;
constexpr float kWheelStep = 160;

/// Pulling past an end moves the content less and less.
float stretched(float excess, float viewSize) {
    // With a view of 1000, a pull of 100 past the end gives 1 - 1 / 1.055, about 52 units; the
    // result nears the view's size without reaching it.
    return std::copysign((1 - 1 / (std::abs(excess) * kStretchiness / viewSize + 1)) * viewSize, excess);
}

}  // namespace

ScrollView::ScrollView()
    : inertia(node().data("inertia") != "false"),
      elastic(node().data("elastic") != "false"),
      content_(find("content")),
      axis_(node().data("axis") == "horizontal" ? 0 : 1) {
    node().setBlocks(true);
    node().setClips(true);
}

// Scrolling on moves the content up, or to the left.
float ScrollView::along(Vec2 movement) const {
    return horizontal() ? -movement.x : movement.y;
}

float ScrollView::offset() const {
    return along(content_.position());
}

float ScrollView::maxOffset() const {
    return std::max(0.f, content_.size()[axis_] - node().size()[axis_]);
}

void ScrollView::moveTo(float offset) {
    Vec2 position = content_.position();
    position[axis_] = horizontal() ? -offset : offset;
    content_.setPosition(position);
}

void ScrollView::setOffset(float offset) {
    node().layoutNow();
    stopMovement();
    moveTo(std::clamp(offset, 0.f, maxOffset()));
}

float ScrollView::normalizedPosition() const {
    const float fraction = maxOffset() > 0 ? offset() / maxOffset() : 0;
    // Vertical offsets count from the top, so 250 of 1000 gives 0.75. With nothing to scroll, a
    // vertical view reports 1 and a horizontal one 0.
    return horizontal() ? fraction : 1 - fraction;
}

void ScrollView::setNormalizedPosition(float position) {
    node().layoutNow();
    setOffset((horizontal() ? position : 1 - position) * maxOffset());
}

void ScrollView::scrollTo(const Node& item) {
    node().layoutNow();
    const Vec2 center = node().toCanvas().applyInverse(item.canvasRect().center());
    setOffset(offset() + along(node().rect().center() - center));
}

void ScrollView::onDragInit(const PointerEvent&) {
    stopMovement();
}

void ScrollView::onDragBegin(const PointerEvent& event) {
    dragging_ = true;
    dragStartOffset_ = offset();
    dragStartPoint_ = event.pressPosition;
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!dragging_ || maxOffset() <= 0) return;
    // Measured from the start of the drag, not from the last event, so the stretch is not applied
    // on top of itself.
    const float wanted = dragStartOffset_ + along(event.position - dragStartPoint_);
    const float inside = std::clamp(wanted, 0.f, maxOffset());
    moveTo(elastic ? inside + stretched(wanted - inside, node().size()[axis_]) : inside);
}

void ScrollView::onDragEnd(const PointerEvent&) {
    dragging_ = false;
}

bool ScrollView::onWheel(float notches) {
    // A view without inertia is moved in steps by its owner, which a wheel would leave half way.
    if (!inertia || maxOffset() <= 0) return false;
    setOffset(offset() - notches * kWheelStep);
    return true;
}

void ScrollView::onUpdate() {
    const float dt = deltaTime();
    if (dt <= 0) return;
    if (!dragging_) {
        coast(dt);
    } else if (inertia) {
        // At 60 frames a second the newest speed counts for a third, so one uneven frame does not
        // alone decide the speed on release.
        velocity_ = lerp(velocity_, (offset() - previousOffset_) / dt, clamp01(dt * kVelocitySmoothing));
    }
    if (std::exchange(previousOffset_, offset()) != offset()) scrolled.emit(normalizedPosition());
}

void ScrollView::coast(float deltaTime) {
    const float moved = offset() + velocity_ * deltaTime;
    const float inside = std::clamp(moved, 0.f, maxOffset());
    // At 60 frames a second an overshoot of 100 shrinks to about 79 in one frame.
    const float excess = elastic ? (moved - inside) * std::exp(-kSpringRate * deltaTime) : 0;
    velocity_ *=
        moved == inside ? std::pow(kSpeedLeftAfterASecond, deltaTime) : std::exp(-kOvershootBraking * deltaTime);
    if (std::abs(velocity_) < kRestingSpeed) stopMovement();
    // The decay alone would not land on the end, and `scrolled` would go on firing.
    moveTo(std::abs(excess) < 0.5f ? inside : inside + excess);
}

void ScrollView::onDisable() {
    dragging_ = false;
    stopMovement();
}

}  // namespace engine
