/*
 * Blends, tests and clamps with rectangles, mostly one axis at a time. The corners are used as
 * they stand and not sorted, so callers must keep min at or below max for the tests and clamps to
 * make sense.
 */
#include "core/values/MinMax2.h"

#include <fmt/core.h>

using engine::Vec2;

MinMax2 MinMax2::lerp(const MinMax2& a, const MinMax2& b, float k) {
    const float t = engine::clamp01(k);
    return {engine::lerp(a.min, b.min, t), engine::lerp(a.max, b.max, t)};
}

void MinMax2::xcenterSize(float c, float s) {
    min.x = c - s / 2;
    max.x = c + s / 2;
}

void MinMax2::ycenterSize(float c, float s) {
    min.y = c - s / 2;
    max.y = c + s / 2;
}

bool MinMax2::intersects(Vec2 p) const {
    return engine::Rect{min, max}.contains(p);
}

// Rectangles overlap when their centres are no further apart on either axis than the two half
// sizes together.
bool MinMax2::intersects(const MinMax2& r) const {
    const Vec2 distance = center() - r.center();
    const Vec2 reach = radius() + r.radius();
    return std::abs(distance.x) <= reach.x && std::abs(distance.y) <= reach.y;
}

// The lower edge maps to -0.005 and the upper one to 1.0025. A rectangle without width or height
// would divide by zero.
Vec2 MinMax2::normalizePoint(Vec2 p) const {
    constexpr float kStretch = 1.0075f;
    constexpr float kShift = 0.005f;
    return {(p.x - min.x) / xsize() * kStretch - kShift, (p.y - min.y) / ysize() * kStretch - kShift};
}

Vec2 MinMax2::contained(Vec2 p0, Vec2 m) const {
    const Vec2 end = p0 + m;
    float t = 1;
    for (const int axis : {0, 1}) {
        // An axis without movement cannot shorten the path, and its division below would be by
        // zero.
        if (m[axis] == 0) continue;
        if (end[axis] > max[axis]) {
            t = std::min(t, (max[axis] - p0[axis]) / m[axis]);
        } else if (end[axis] < min[axis]) {
            t = std::min(t, (min[axis] - p0[axis]) / m[axis]);
        }
    }
    // One factor for both axes keeps the direction. In a square from 0 to 10, moving (10, 2) from
    // (5, 5) gives t = 0.5 and ends at (10, 6).
    return p0 + m * t;
}

Vec2 MinMax2::containedWithSize(Vec2 p, Vec2 s, bool xaxis, bool yaxis) const {
    // Corrects one edge per axis, so a box larger than the rectangle ends up flush with one side.
    const auto keepInside = [&](int axis) {
        const float half = s[axis] / 2;
        if (min[axis] > p[axis] - half) {
            p[axis] = min[axis] + half;
        } else if (max[axis] < p[axis] + half) {
            p[axis] = max[axis] - half;
        }
    };
    if (xaxis) keepInside(0);
    if (yaxis) keepInside(1);
    return p;
}

std::string MinMax2::ToString() const {
    return fmt::format("[min:({:.2f}, {:.2f}), max:({:.2f}, {:.2f})]", min.x, min.y, max.x, max.y);
}
