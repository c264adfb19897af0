// A node's place and size, and the layout pass.
#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// Turns anchors, pivot, position and size delta into a node's size and transform, and lays the
// tree out from the top down. A size is a share of the parent's size plus `sizeDelta_`. Setters
// that can alter a size mark the node and its ancestors dirty; the others just call `changed`.
// `arrange` then fits a node to its content, tells its behaviours of a new size and goes on to the
// active children.
constexpr Vec2 kOne{1, 1};

}  // namespace

void Node::setAnchors(Vec2 min, Vec2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    markLayoutDirty();
}

void Node::setPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) changed();
}

void Node::setPosition(Vec2 position) {
    if (std::exchange(position_, position) != position) changed();
}

void Node::setSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) markLayoutDirty();
}

Vec2 Node::offsetMin() const {
    return position_ - sizeDelta_ * pivot_;
}

Vec2 Node::offsetMax() const {
    return position_ + sizeDelta_ * (kOne - pivot_);
}

// The size delta goes first because the position is worked out from the new one. With a pivot of
// 0.5, offsets of -40 and 60 give a size delta of 100 and a position of 10.
void Node::setOffsets(Vec2 min, Vec2 max) {
    setSizeDelta(max - min);
    setPosition(min + sizeDelta_ * pivot_);
}

void Node::setScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) changed();
}

void Node::setRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) changed();
}

Vec2 Node::sizeIn(Vec2 parentSize) const {
    Vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    if (hints_.maxWidth) size.x = std::min(size.x, *hints_.maxWidth);
    return size;
}

// Solves `sizeIn` for the size delta but leaves out `maxWidth`, which still caps the width
// afterwards.
void Node::setSize(Vec2 size) {
    setSizeDelta(size - (parent_ ? parent_->size() : Vec2{}) * (anchorMax_ - anchorMin_));
}

Transform Node::transformIn(const Rect& parentRect) const {
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return Transform::make(parentRect.min + parentRect.size() * anchor + position_, rotation_, scale_);
}

Transform Node::toCanvas() const {
    return parent_ ? parent_->toCanvas() * transformIn(parent_->rect()) : transformIn({});
}

void Node::setCanvasPosition(Vec2 point) {
    if (!parent_) return;
    setPosition(position_ + parent_->toCanvas().applyInverse(point) - transformIn(parent_->rect()).origin);
}

// Marks before the caller writes, so the reference is for immediate use: a later write through a
// kept one marks nothing.
LayoutHints& Node::editHints() {
    markLayoutDirty();
    return hints_;
}

float Node::preferredWidth() const {
    if (hints_.width) return *hints_.width;
    if (!measuredWidth_) {
        const float content = layoutGroup_ ? layoutGroup_->preferredWidth() : graphic_ ? graphic_->preferredWidth() : 0;
        measuredWidth_ = std::min(content, hints_.maxWidth.value_or(content));
    }
    return *measuredWidth_;
}

float Node::preferredHeight(float width) const {
    if (hints_.height) return *hints_.height;
    if (!measuredHeight_ || measuredHeight_->x != width) {
        const float content = layoutGroup_ ? layoutGroup_->preferredHeight(width)
                              : graphic_   ? graphic_->preferredHeight(width)
                                           : 0;
        measuredHeight_ = Vec2{width, content};
    }
    return measuredHeight_->y;
}

void Node::markLayoutDirty() {
    scene().markChanged();
    // Goes up to the root, because `arrange` comes down from there and turns back at a clean node
    // of unchanged size.
    for (Node* node = this; node; node = node->parent_) {
        node->layoutDirty_ = true;
        node->needsRepaint_ = true;
        node->measuredWidth_.reset();
        node->measuredHeight_.reset();
    }
}

void Node::layoutNow() {
    layoutDirty_ = true;
    markRepaint();
    arrange(parent_ ? parent_->size() : Vec2{});
    scene().markChanged();
}

void Node::fitContent(Vec2 parentSize) {
    if (parent_ && parent_->layoutGroup_ && !hints_.floating) return;
    const Vec2 span = parentSize * (anchorMax_ - anchorMin_);
    // Written directly, as `setSizeDelta` would mark the tree dirty in the middle of the pass. The
    // width comes before the height, which is measured for it.
    if (hints_.fitWidth) sizeDelta_.x = preferredWidth() - span.x;
    if (!hints_.fitHeight) return;
    const float height = preferredHeight(sizeIn(parentSize).x);
    // The span is taken off because `sizeIn` adds it again: content 300 high in a parent of 500,
    // anchored from 0 to 1, gives -200, or 0 with `fillParentHeight`.
    sizeDelta_.y = (hints_.fillParentHeight ? std::max(height, parentSize.y) : height) - span.y;
}

void Node::arrange(Vec2 parentSize) {
    fitContent(parentSize);
    const Vec2 size = sizeIn(parentSize);
    const bool resized = std::exchange(arrangedSize_, size) != size;
    // The flag is cleared before the callbacks run, so one that marks the node again gets another
    // pass.
    if (!std::exchange(layoutDirty_, false) && !resized) return;
    // What it holds may move: it is painted again, and so are its ancestors, which are being arranged too.
    needsRepaint_ = true;
    // By index: a callback may add behaviours or children.
    for (std::size_t i = 0; resized && i < behaviours_.size(); ++i) behaviours_[i]->notify(&Behaviour::onResize);
    if (layoutGroup_) layoutGroup_->arrange(size);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->activeSelf_) children_[i]->arrange(size);
    }
}

}  // namespace engine
