/*
 * Turns queued pointer, wheel and key events into calls on the handlers of the nodes they concern.
 * The host's calls only append to the queue; `dispatch` empties it and routes the events in order.
 * A press picks the pressed and the dragged node by climbing from the top hit, and later moves and
 * the release go to those two, wherever the pointer is by then. Text and keys go to the focused
 * field instead.
 */
#include "engine/scene/Input.h"

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Walk.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

template <class Handler>
Node* nearestWith(Node* node) {
    while (node && !node->get<Handler>()) node = node->parent();
    return node;
}

template <class Handler>
void send(const Handle<Node>& target, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    if (!target || !target->activeInHierarchy()) return;
    // Walks a copy, since a callback may add behaviours to this very node.
    for (Behaviour* behaviour : std::vector(target->behaviours())) {
        if (auto* handler = dynamic_cast<Handler*>(behaviour)) {
            log::guarded("pointer event", [&] { (handler->*callback)(event); });
        }
    }
}

// A disabled top node gives null, not the node beneath it, so it swallows the press.
Node* unlessDisabled(Node* hit) {
    return hit && hit->interactableInHierarchy() ? hit : nullptr;
}

}  // namespace

void Input::press(Vec2 at) {
    queue_.push_back({.kind = Event::Kind::press, .at = at});
}

void Input::move(Vec2 to) {
    queue_.push_back({.kind = Event::Kind::move, .at = to});
}

void Input::release(Vec2 at) {
    queue_.push_back({.kind = Event::Kind::release, .at = at});
}

void Input::wheel(Vec2 at, float notches) {
    queue_.push_back({.kind = Event::Kind::wheel, .at = at, .notches = notches});
}

void Input::key(Key key) {
    queue_.push_back({.kind = Event::Kind::key, .key = key});
}

void Input::type(std::string text) {
    queue_.push_back({.kind = Event::Kind::text, .text = std::move(text)});
}

Node* Input::hitTest(Vec2 at) const {
    Node* top = nullptr;
    walkScene(scene().canvas(), [&](const Placed& placed) {
        if (!placed.node->blocks() || placed.ghost || !placed.clip.contains(at)) return;
        // The clip is tested in canvas units, the rectangle in the node's own space, hence the
        // inverse transform. A later match replaces an earlier one.
        if (placed.rect.contains(placed.transform.applyInverse(at))) top = placed.node;
    });
    return top;
}

Node* Input::pressTarget(Vec2 at) const {
    return nearestWith<PressHandler>(unlessDisabled(hitTest(at)));
}

TextField* Input::focus() const {
    return focus_ ? focus_->get<TextField>() : nullptr;
}

void Input::setFocus(TextField* field) {
    focus_ = field ? &field->node() : nullptr;
}

void Input::dispatch() {
    backPressed_ = false;
    pointerPressed_ = false;
    // The queue is swapped out first, so what a handler queues waits for the next dispatch.
    for (const Event& event : std::exchange(queue_, {})) log::guarded("input", [&] { handle(event); });
}

void Input::handle(const Event& event) {
    switch (event.kind) {
        case Event::Kind::press: return handlePress(event.at);
        case Event::Kind::move: return handleMove(event.at);
        case Event::Kind::release: return handleRelease(event.at);
        case Event::Kind::wheel: return handleWheel(event.at, event.notches);
        case Event::Kind::key: return handleKey(event.key);
        case Event::Kind::text:
            if (TextField* field = focus()) field->insert(event.text);
    }
}

void Input::handlePress(Vec2 at) {
    // A press while already down first ends the earlier gesture at the last known position.
    if (down_) handleRelease(pointer_.position);
    down_ = true;
    pointerPressed_ = true;
    pointer_ = {.position = at, .pressPosition = at};
    Node* hit = unlessDisabled(hitTest(at));
    pressed_ = nearestWith<PressHandler>(hit);
    dragged_ = nearestWith<DragHandler>(hit);
    if (TextField* field = focus(); field && pressed_.get() != &field->node()) field->endEditing();
    send(pressed_, &PressHandler::onPointerDown, pointer_);
    send(dragged_, &DragHandler::onDragInit, pointer_);
}

void Input::handleMove(Vec2 to) {
    if (to == pointer_.position) return;
    pointer_.delta = to - pointer_.position;
    pointer_.position = to;
    if (!down_ || !dragged_) return;
    if (!pointer_.dragging) {
        const Vec2 travelled = to - pointer_.pressPosition;
        // The threshold is in screen pixels, the travel in canvas units: at 2 pixels per unit and
        // a threshold of 10, 4 units do nothing and 5 begin the drag.
        if (travelled.length() * scene().pixelsPerUnit() < static_cast<float>(dragThreshold)) return;
        pointer_.dragging = true;
        // The first drag step carries the whole way from the press, so the motion held back by the
        // threshold is not lost.
        pointer_.delta = travelled;
        send(dragged_, &DragHandler::onDragBegin, pointer_);
    }
    send(dragged_, &DragHandler::onDrag, pointer_);
}

void Input::handleRelease(Vec2 at) {
    if (!down_) return;
    // Must come before `down_` is cleared, or the last stretch of a drag would not be sent.
    handleMove(at);
    down_ = false;
    send(std::exchange(pressed_, {}), &PressHandler::onPointerUp, pointer_);
    const Handle<Node> dragged = std::exchange(dragged_, {});
    if (pointer_.dragging) send(dragged, &DragHandler::onDragEnd, pointer_);
}

void Input::handleWheel(Vec2 at, float notches) {
    for (Node* node = unlessDisabled(hitTest(at)); node; node = node->parent()) {
        // The wheel climbs until a handler returns true.
        if (auto* handler = node->get<WheelHandler>(); handler && handler->onWheel(notches)) return;
    }
}

void Input::handleKey(Key key) {
    TextField* field = focus();
    if (!field) {
        // Back counts only while no field has the focus; otherwise it just ends the editing below.
        backPressed_ = backPressed_ || key == Key::back;
    } else if (key == Key::backspace) {
        field->eraseLast();
    } else {
        field->endEditing();
    }
}

}  // namespace engine
