// A 2D affine transform: where a node's own space lies on the canvas.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates counter-clockwise, then moves.
    static Transform make(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(toRadians(degrees));
        const float s = std::sin(toRadians(degrees));
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
    }

    Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 apply(Vec2 p) const { return direction(p) + origin; }
    Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), apply(inner.origin)};
    }

    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// Scaled to nothing: it shows nothing and has no inverse.
    bool collapsed() const { return std::abs(determinant()) < 1e-8f; }

    Vec2 applyInverse(Vec2 p) const {
        if (collapsed()) return {};
        const Vec2 d = p - origin;
        return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant();
    }

    /// The smallest upright rectangle around the transformed one.
    Rect bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        return Rect::around(apply(rect.center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                   std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
};

}  // namespace engine
