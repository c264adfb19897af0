// Queues what the player does and hands it to the nodes at the start of the next frame.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Pointer.h"

namespace engine {

class Node;
class TextField;

enum class Key { back, backspace, enter };

class Input {
public:
    // From the host. Points are canvas units.
    void press(Vec2 at);
    void move(Vec2 to);
    void release(Vec2 at);
    void wheel(Vec2 at, float notches);
    void key(Key key);
    void type(std::string text);

    /// Escape or the device's back key went down this frame.
    bool backPressed() const { return backPressed_; }
    /// The pointer went down this frame, on whatever it was.
    bool pointerPressed() const { return pointerPressed_; }
    bool pointerDown() const { return down_; }
    Vec2 pointerPosition() const { return pointer_.position; }

    /// The top node that blocks at this point.
    Node* hitTest(Vec2 at) const;
    /// The node whose handlers a press at this point would reach.
    Node* pressTarget(Vec2 at) const;

    /// The field that typing goes to.
    TextField* focus() const;
    void setFocus(TextField* field);

    void dispatch();

    /// In screen pixels.
    int dragThreshold = 10;

private:
    struct Event {
        enum class Kind { press, move, release, wheel, key, text };
        Kind kind;
        Vec2 at;
        float notches = 0;
        Key key = Key::back;
        std::string text;
    };

    void handle(const Event& event);
    void handlePress(Vec2 at);
    void handleMove(Vec2 to);
    void handleRelease(Vec2 at);
    void handleWheel(Vec2 at, float notches);
    void handleKey(Key key);

    std::vector<Event> queue_;
    PointerEvent pointer_;
    Handle<Node> pressed_;
    Handle<Node> dragged_;
    Handle<Node> focus_;
    bool down_ = false;
    bool backPressed_ = false;
    bool pointerPressed_ = false;
};

}  // namespace engine
