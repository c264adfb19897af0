/*
 * Shows layout figures on screen and rotates sets of nodes. Test makes its labels when enabled,
 * rewrites them on every update and destroys them when disabled. It finds them by child index, so
 * the order in which they are made must match the order in which describe fills them.
 */
#include "core/dev/LayoutTools.h"

#include <algorithm>
#include <array>

#include "core/Hierarchy.h"
#include "core/util/Util.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kLabelsPerNode = 10;
constexpr float kLabelStep = 60;
/// From the top of the screen: the node's own labels, and its parent's.
constexpr std::array kFirstLabelTops{5.f, 635.f};

std::string textOf(Vec2 v) {
    return Util::format("({0:0.0}, {1:0.0})", v.x, v.y);
}

}  // namespace

void Test::onEnable() {
    labels_ = &hierarchy().trFullscreen.instantiate("core/ControlPanel#Readout");
    for (const float top : kFirstLabelTops) {
        for (int i = 0; i < kLabelsPerNode; ++i) {
            Node& label = labels_->instantiate("core/ControlPanel#ReadoutLabel");
            // Children 0 to 9 belong to the node and 10 to 19 to its parent. The third label of
            // the second group goes 635 + 2 * 60 = 755 below the template's place.
            label.setPosition(label.position() - Vec2{0, top + kLabelStep * static_cast<float>(i)});
        }
    }
}

void Test::onDisable() {
    if (labels_) labels_->destroy();
}

void Test::onUpdate() {
    describe(node(), 0);
    // The node must have a parent here. The parent itself may be the root, for which describe uses
    // an empty rectangle.
    describe(*node().parent(), kLabelsPerNode);
}

void Test::describe(const Node& subject, int first) const {
    const std::array<std::string, kLabelsPerNode> lines{
        "anchor-min     " + textOf(subject.anchorMin()),
        "anchor-max     " + textOf(subject.anchorMax()),
        "offset-min     " + textOf(subject.offsetMin()),
        "offset-max     " + textOf(subject.offsetMax()),
        "anchored-pos   " + textOf(subject.position()),
        "anchored-pos3  " + textOf(subject.position()),
        "pivot          " + textOf(subject.pivot()),
        "size-delta     " + textOf(subject.sizeDelta()),
        "rect           " + MinMax2(subject.rect()).ToString(),
        "local-position " +
            textOf(subject.transformIn(subject.parent() ? subject.parent()->rect() : engine::Rect{}).origin)};
    for (const std::string& line : lines) labels_->child(first++).require<Text>().setText(line);
}

void DumbUIController::onUpdate() {
    // Leaving early on an empty list also keeps the modulo below from dividing by zero.
    if (Sets.empty() || engine::gameTime() - lastRotationAt <= RotationSpeed) return;
    lastRotationAt = engine::gameTime();
    // With three sets the index runs 0, 1, 2, 0.
    const auto& shown = Sets[counter++ % Sets.size()].Canvases;
    for (const CanvasSet& set : Sets) {
        for (const Handle<Node>& canvas : set.Canvases) {
            // A node that is in several sets stays on if the shown set holds it, whichever set is
            // being walked.
            if (canvas) canvas->setActive(std::ranges::count(shown, canvas.get(), &Handle<Node>::get) > 0);
        }
    }
}
