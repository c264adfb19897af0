/*
 * Decides at the start of each drag whether this view or the nearest drag handler above it gets
 * the drag, and keeps that choice in routeToParent until the drag ends.
 */
#include "core/layout/ScrollRectNested.h"

#include <cmath>

using engine::PointerEvent;

void ScrollRectNested::tellParent(void (DragHandler::*callback)(const PointerEvent&), const PointerEvent& event) {
    if (auto* parent = node().getInParents<DragHandler>()) (parent->*callback)(event);
}

void ScrollRectNested::onDragInit(const PointerEvent& event) {
    // Both are told, since the direction is not known yet.
    tellParent(&DragHandler::onDragInit, event);
    ScrollView::onDragInit(event);
}

void ScrollRectNested::onDragBegin(const PointerEvent& event) {
    // In a horizontal view a delta of (3, -8) gives 3 - 8 = -5, so the parent gets the drag; a tie
    // stays here.
    const float sideways = std::abs(event.delta.x) - std::abs(event.delta.y);
    routeToParent = horizontal() ? sideways < 0 : sideways > 0;
    routeToParent ? tellParent(&DragHandler::onDragBegin, event) : ScrollView::onDragBegin(event);
}

void ScrollRectNested::onDrag(const PointerEvent& event) {
    routeToParent ? tellParent(&DragHandler::onDrag, event) : ScrollView::onDrag(event);
}

void ScrollRectNested::onDragEnd(const PointerEvent& event) {
    std::exchange(routeToParent, false) ? tellParent(&DragHandler::onDragEnd, event) : ScrollView::onDragEnd(event);
}
