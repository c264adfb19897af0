/*
 * Draws a ring from the hole's edge to just past the corners, or a plain quad once the hole has
 * closed.
 */
#include "engine/ui/CircleWipe.h"

#include "engine/draw/Painter.h"

namespace engine {

void CircleWipe::draw(Painter& painter, const Rect& rect) {
    if (radius_ >= 1) return;
    if (radius_ <= 0) return painter.quad(rect, {color()});
    // From centre to corner: 50 for a 60 by 80 rectangle, so a radius of 0.5 leaves a hole of 25.
    const float reach = rect.size().length() / 2;
    constexpr float kPastTheCorners = 1.05f;
    painter.arc(rect.center(), radius_ * reach, reach * kPastTheCorners, 1, {color()});
}

}  // namespace engine
