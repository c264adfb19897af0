// Points and rectangles of the canvas. y points up.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;

constexpr float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Does not clamp `k`, so that overshooting curves overshoot.
template <class T>
constexpr T lerp(const T& from, const T& to, float k) {
    // Past the ends it goes on in a straight line: from 10 to 20, a `k` of 1.5 gives 25. Any type
    // with +, - and * by a float will do, such as `Vec2` or `Color`.
    return from + (to - from) * k;
}

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    /// 0 is x, 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    // An axis other than 0 gives y; nothing checks the range.
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    float length() const { return std::sqrt(x * x + y * y); }
    // A zero vector stays zero instead of being divided by its length; (3, 4) becomes (0.6, 0.8).
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
};

// Nothing forces `min` below `max`: a rectangle may be inverted, and `empty` is the test for that.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    // All four edges count as inside, so a point on the border between two adjoining rectangles is
    // in both.
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // A negative `by` shrinks, and by more than half a side it turns the rectangle inside out,
    // hence empty.
    constexpr Rect grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
    // For rectangles that do not meet, the result is inverted: x from 0 to 2 and from 5 to 8 gives
    // 5 to 2. Check `empty` before using its size.
    constexpr Rect intersection(const Rect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
