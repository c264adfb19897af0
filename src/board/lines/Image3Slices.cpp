#include "board/lines/Image3Slices.h"

#include "engine/draw/Painter.h"

namespace {

constexpr float kDarkBoardStrength = 0.52f;
constexpr float kOutlineToHeight = 0.09f;
constexpr float kOutlinedFillAlpha = 0.25f;

}  // namespace

void Image3Slices::draw(engine::Painter& painter, const engine::Rect& rect) {
    engine::Color shown = color();
    if (darkBoard_) {
        // The overlapping stretches of a bending path are opaque and must stay so, or their joints would show.
        shown = shown.a >= 1 ? engine::lerp(*darkBoard_, shown, kDarkBoardStrength)
                             : shown.withAlpha(shown.a * kDarkBoardStrength);
    }
    if (outlined_) {
        painter.outline(rect, engine::Corners::round(), rect.height() * kOutlineToHeight,
                        {shown, std::nullopt, std::nullopt, rect});
        shown = shown.withAlpha(shown.a * kOutlinedFillAlpha);
    }
    painter.box(rect, engine::Corners::round(), {shown, std::nullopt, std::nullopt, rect});
}
