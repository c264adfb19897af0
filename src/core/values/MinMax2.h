// An axis-aligned rectangle given by its corners, y up. Nothing enforces min <= max.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

struct MinMax2 {
    using Vec2 = engine::Vec2;

    Vec2 min;
    Vec2 max;

    /// A rectangle of no size at (1, 1); the unit square is `range01`.
    static const MinMax2 one;
    static const MinMax2 zero;
    static const MinMax2 range01;

    constexpr MinMax2() = default;
    constexpr MinMax2(Vec2 min, Vec2 max) : min(min), max(max) {}
    constexpr MinMax2(float xmin, float ymin, float xmax, float ymax) : min{xmin, ymin}, max{xmax, ymax} {}
    constexpr MinMax2(const engine::Rect& rect) : min(rect.min), max(rect.max) {}
    constexpr operator engine::Rect() const { return {min, max}; }
    constexpr bool operator==(const MinMax2&) const = default;

    constexpr void assign(float xmin, float ymin, float xmax, float ymax) { *this = {xmin, ymin, xmax, ymax}; }
    static constexpr MinMax2 centerExtend(Vec2 c, Vec2 e) { return {c - e, c + e}; }
    static MinMax2 lerp(const MinMax2& a, const MinMax2& b, float k);

    // Setting a size keeps the centre; setting a centre keeps the size.
    constexpr float xsize() const { return max.x - min.x; }
    constexpr float ysize() const { return max.y - min.y; }
    constexpr Vec2 size() const { return max - min; }
    void xsize(float value) { xcenterSize(xcenter(), value); }
    void ysize(float value) { ycenterSize(ycenter(), value); }
    void size(Vec2 value) { centerSize(center(), value); }
    constexpr float xcenter() const { return center().x; }
    constexpr float ycenter() const { return center().y; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    void xcenter(float value) { xcenterSize(value, xsize()); }
    void ycenter(float value) { ycenterSize(value, ysize()); }
    void center(Vec2 value) { centerSize(value, size()); }
    constexpr float xradius() const { return xsize() / 2; }
    constexpr float yradius() const { return ysize() / 2; }
    constexpr Vec2 radius() const { return size() / 2; }
    constexpr float aspectRatio() const { return xsize() / ysize(); }
    constexpr float area() const { return xsize() * ysize(); }

    void xcenterSize(float c, float s);
    void ycenterSize(float c, float s);
    void centerSize(float x, float y, float xs, float ys) { centerSize({x, y}, {xs, ys}); }
    void centerSize(Vec2 c, Vec2 s) { *this = centerExtend(c, s / 2); }
    void grow(Vec2 by) { *this = {min - by, max + by}; }
    void grow(float by) { grow({by, by}); }

    constexpr Vec2 upperLeft() const { return {min.x, max.y}; }
    constexpr Vec2 upperRight() const { return max; }
    constexpr Vec2 lowerLeft() const { return min; }
    constexpr Vec2 lowerRight() const { return {max.x, min.y}; }
    void upperLeft(Vec2 p) { assign(p.x, min.y, max.x, p.y); }
    void upperRight(Vec2 p) { max = p; }
    void lowerLeft(Vec2 p) { min = p; }
    void lowerRight(Vec2 p) { assign(min.x, p.y, p.x, max.y); }

    /// Edges count as inside, and touching rectangles intersect.
    bool intersects(Vec2 p) const;
    bool intersects(const MinMax2& r) const;
    bool contains(const MinMax2& r) const { return intersects(r.min) && intersects(r.max); }

    /// Maps the rectangle onto slightly more than the unit square.
    Vec2 normalizePoint(Vec2 p) const;
    /// Where the movement `m` from `p0` ends when it stops at the edge.
    Vec2 contained(Vec2 p0, Vec2 m) const;
    /// Moves `p` so that a box of size `s` around it lies inside.
    Vec2 containedWithSize(Vec2 p, Vec2 s, bool xaxis, bool yaxis) const;

    std::string ToString() const;
};

inline constexpr MinMax2 MinMax2::one{1, 1, 1, 1};
inline constexpr MinMax2 MinMax2::zero{0, 0, 0, 0};
inline constexpr MinMax2 MinMax2::range01{0, 0, 1, 1};
