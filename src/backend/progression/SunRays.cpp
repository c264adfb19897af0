/*
 * Paints a ring of light wedges around the middle of the rectangle, bright at the centre and
 * transparent at the tips. Their length is half the width, whatever the height.
 */
#include "backend/progression/SunRays.h"

#include <array>

#include "core/util/Ext.h"
#include "engine/draw/Painter.h"

namespace {

constexpr int kRays = 14;
/// Wedges of these half widths, in degrees, lie on each other, which softens the edges.
constexpr std::array kHalfWidths{5.f, 5.4f, 5.8f, 6.2f, 6.6f, 7.f};
constexpr engine::Color kLight{1, 0.9f, 0.64f, 0.12f};
constexpr std::array kTriangle{0, 1, 2};

}  // namespace

void SunRays::draw(engine::Painter& painter, const engine::Rect& rect) {
    const engine::Vec2 middle = rect.center();
    const engine::Color clear = kLight.withAlpha(0);
    for (int ray = 0; ray < kRays; ++ray) {
        const auto tip = [&](float degrees) {
            // Rays stand about 25.7 degrees apart, and the widest wedge spans 14, so a dark gap of
            // nearly 12 remains between neighbours.
            const float angle = 360.f * static_cast<float>(ray) / kRays + degrees;
            return engine::MeshVertex{middle + Ext::rotate({rect.size().x / 2, 0}, angle), clear};
        };
        for (const float half : kHalfWidths) {
            painter.mesh(std::array{engine::MeshVertex{middle, kLight}, tip(-half), tip(half)}, kTriangle);
        }
    }
}
