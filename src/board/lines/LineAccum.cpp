/*
 * Keeps capsules in one vector that two counters split into committed, in progress and spare.
 * Pushing takes the next spare one, popping gives the last one back, and committing only moves the
 * lower counter up. A hint can commit a capsule in the middle of a drag, which is why
 * applyOutOfOrder() reorders the vector. An index below numApplied therefore keeps its capsule
 * until clear().
 */
#include "board/lines/LineAccum.h"

#include <algorithm>

#include "board/lines/Image3Slices.h"
#include "core/util/Util.h"
#include "engine/anim/Tween.h"

void LineAccum::setGeometry(const engine::Rect& limits, float radius) {
    mmLimits = limits;
    radius_ = radius;
}

void LineAccum::setDarkBoard(std::optional<Color> board) {
    darkBoard_ = board;
    for (Image3Slices* capsule : lines) capsule->setDarkBoard(board);
}

void LineAccum::pushInstance() {
    // The pool grows by a whole reserve only when each capsule is in use, so the first push makes
    // 64 and the 65th makes 64 more.
    if (numEnabled_ == static_cast<int>(lines.size())) {
        for (int i = 0; i < reserveAmount; ++i) {
            engine::Node& node = layer_.addChild("line", engine::Born::inactive);
            node.setAnchors({}, {});
            lines.push_back(&node.add<Image3Slices>());
            lines.back()->setDarkBoard(darkBoard_);
        }
    }
    ++numEnabled_;
    current().setColor(color);
    current().setActive(true);
}

void LineAccum::pushInitial(Color lineColor, Vec2 point) {
    color = lineColor;
    popAll();
    pushTemporary(point, point);
}

void LineAccum::pushTemporary(Vec2 p0, Vec2 p1) {
    if (!inProgress()) pushInstance();
    realign(current(), p0, p1);
}

void LineAccum::pushCheckpoint(Vec2 p0, Vec2 p1, bool theEnd) {
    pushTemporary(p0, p1);
    if (theEnd) return;
    pushInstance();
    realign(current(), p1, p1);
}

std::vector<Image3Slices*> LineAccum::apply() {
    std::vector<Image3Slices*> committed(lines.begin() + numApplied_, lines.begin() + numEnabled_);
    numApplied_ = numEnabled_;
    return committed;
}

Image3Slices& LineAccum::applyOutOfOrder(Vec2 p0, Vec2 p1) {
    pushInstance();
    Image3Slices& capsule = current();
    // With 2 committed and A, B in progress, the new capsule N makes the tail A, B, N, which
    // becomes N, A, B. N is then committed at index 2 and current() is B again. The reference was
    // taken beforehand because current() changes here.
    std::rotate(lines.begin() + numApplied_, lines.begin() + numEnabled_ - 1, lines.begin() + numEnabled_);
    capsule.node().setSiblingIndex(numApplied_++);
    realign(capsule, p0, p1);
    return capsule;
}

void LineAccum::applyLines(const std::vector<Vec2>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) applyOutOfOrder(points[i - 1], points[i]);
}

// Needs a capsule in progress, or numEnabled would fall below numApplied.
void LineAccum::popOne() {
    current().setActive(false);
    --numEnabled_;
}

void LineAccum::popAll() {
    while (inProgress()) popOne();
}

// Goes through the spare capsules too and undoes what hints did to them, since the next round
// reuses them as they are.
void LineAccum::clear() {
    for (Image3Slices* capsule : lines) {
        engine::tween::kill(capsule->node());
        capsule->node().setScale(1);
        capsule->setOutlined(false);
        capsule->setActive(false);
    }
    numEnabled_ = numApplied_ = 0;
}

void LineAccum::realign(Image3Slices& capsule, Vec2 p0, Vec2 p1) const {
    engine::Node& node = capsule.node();
    node.setPosition((p0 + p1) / 2 - mmLimits.min);
    // The radius is added at both ends so that the round caps centre on the points: points 100
    // apart with radius 20 give 140 by 40, and equal points give a 40 by 40 dot.
    node.setSizeDelta({(p1 - p0).length() + 2 * radius_, 2 * radius_});
    node.setRotation(Util::angleFromGravity(Util::gravityFromDirectionClamped(p1 - p0)));
}
