// Base of the behaviours that draw. A node has at most one, drawn below its children.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Painter;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void setColor(Color color) { update(color_, color); }
    void setAlpha(float alpha) { setColor(color_.withAlpha(alpha)); }

    /// Hides the graphic alone; the node and its children stay.
    bool visible() const { return visible_; }
    void setVisible(bool visible) { update(visible_, visible); }

    /// Draws into `rect`, in the node's own space.
    virtual void draw(Painter& painter, const Rect& rect) = 0;

    /// Whether nothing shows through any part of its rectangle.
    virtual bool isOpaque() const { return false; }

    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight(float /*width*/) const { return 0; }

protected:
    /// Call it when what `draw` would draw has changed: a still scene is not drawn again.
    void redraw();

    template <class T>
    bool update(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        redraw();
        return true;
    }

private:
    Color color_;
    bool visible_ = true;
};

}  // namespace engine
