// The operations of Ext that work on nodes, images and clips.
#include "core/Hierarchy.h"
#include "core/look/Colors.h"
#include "core/util/Ext.h"
#include "engine/anim/Animator.h"

void Ext::setAnchoredPosition(Node& r, float x, float y) {
    r.setPosition({x, y});
}

// Reads the position back so that y is kept. The other setters for a single axis work the same
// way, so each depends on the node's current value.
void Ext::setAnchoredPositionX(Node& r, float x) {
    r.setPosition({x, r.position().y});
}

void Ext::setAnchoredPositionY(Node& r, float y) {
    r.setPosition({r.position().x, y});
}

void Ext::setSizeDelta(Node& r, float extent) {
    r.setSizeDelta({extent, extent});
}

void Ext::setSizeDeltaX(Node& r, float width) {
    r.setSizeDelta({width, r.sizeDelta().y});
}

void Ext::setSizeDeltaY(Node& r, float height) {
    r.setSizeDelta({r.sizeDelta().x, height});
}

float Ext::getWidth(const Node& r) {
    return r.size().x;
}

float Ext::getHeight(const Node& r) {
    return r.size().y;
}

void Ext::setSize(Node& r, Vec2 size) {
    r.setSize(size);
}

// Starts from the node's size, whereas setSizeDeltaY starts from its size delta; the two values
// are not interchangeable.
void Ext::setHeight(Node& r, float height) {
    r.setSize({r.size().x, height});
}

void Ext::setPivotAndAnchors(Node& r, Vec2 point) {
    r.setPivot(point);
    // Both anchors go to the same point as the pivot.
    r.setAnchors(point, point);
}

MinMax2 Ext::extractWorldBounds(const Node& r) {
    // The rectangle is in the canvas's coordinates, whatever the name suggests, so compare it only
    // with others from the same space.
    return r.canvasRect();
}

void Ext::destroyChildren(Node& node) {
    node.destroyChildren();
}

void Ext::withGradientVertical(Image& image) {
    // The hierarchy and its colours must already exist, as the pointer is followed without a test.
    const Colors& colors = *MonoBehave::hierarchy().colors;
    withGradientVertical(image, colors.colorGradientLower, colors.colorGradientUpper);
}

void Ext::withGradientVertical(Image& image, Color lower, Color upper) {
    // The direction (0, 1) runs along y, with `lower` as the gradient's first colour and `upper`
    // as its second.
    withGradient(image, lower, upper, 0, 1);
}

void Ext::withGradient(Image& image, Color color0, Color color1, float kx, float ky) {
    // Replaces any tint set earlier, so a caller that wants its own colour on the image must set
    // it after this call.
    image.setColor(Color::white());
    image.setGradient(engine::Gradient{color0, color1, {kx, ky}});
}

float Ext::lengthFirst(const engine::Animator& animator) {
    return animator.length();
}

float Ext::playFirst(engine::Animator& animator) {
    animator.play();
    return animator.length();
}
