// Covers its rectangle with its colour, except for a round hole in the middle.
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class CircleWipe : public Graphic {
public:
    /// At 1 the hole reaches the corners and nothing is covered; at 0 all is.
    float radius() const { return radius_; }
    void setRadius(float radius) { update(radius_, clamp01(radius)); }

    void draw(Painter& painter, const Rect& rect) override;

private:
    float radius_ = 1;
};

}  // namespace engine
