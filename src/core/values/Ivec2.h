// An integer 2-vector: a cell of the grid (column, row), the step of a word, or the size of a grid.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

struct Ivec2 {
    int x = 0;
    int y = 0;

    static const Ivec2 zero;
    static const Ivec2 two;
    static const Ivec2 one;
    /// Marks the absence of a cell.
    static const Ivec2 err;

    constexpr Ivec2() = default;
    constexpr Ivec2(int x, int y) : x(x), y(y) {}
    constexpr explicit Ivec2(int n) : x(n), y(n) {}
    /// Truncates toward zero.
    constexpr explicit Ivec2(engine::Vec2 v) : x(static_cast<int>(v.x)), y(static_cast<int>(v.y)) {}
    constexpr explicit operator engine::Vec2() const { return toVec2(); }
    constexpr engine::Vec2 toVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr void assign(int newX, int newY) { *this = {newX, newY}; }
    constexpr int width() const { return x; }
    constexpr void width(int value) { x = value; }
    constexpr int height() const { return y; }
    constexpr void height(int value) { y = value; }
    constexpr int min() const { return x < y ? x : y; }
    constexpr int max() const { return x > y ? x : y; }

    // Arithmetic wraps on overflow: cells can come from a peer or a damaged save.
    friend constexpr Ivec2 operator+(Ivec2 a, Ivec2 b) { return wrapped(a.wideX() + b.x, a.wideY() + b.y); }
    friend constexpr Ivec2 operator-(Ivec2 a, Ivec2 b) { return wrapped(a.wideX() - b.x, a.wideY() - b.y); }
    friend constexpr Ivec2 operator*(Ivec2 a, Ivec2 b) { return wrapped(a.wideX() * b.x, a.wideY() * b.y); }
    friend constexpr Ivec2 operator+(Ivec2 a, int n) { return a + Ivec2(n); }
    friend constexpr Ivec2 operator-(Ivec2 a, int n) { return a - Ivec2(n); }
    friend constexpr Ivec2 operator*(Ivec2 a, int n) { return a * Ivec2(n); }
    friend constexpr Ivec2 operator+(int n, Ivec2 a) { return Ivec2(n) + a; }
    friend constexpr Ivec2 operator-(int n, Ivec2 a) { return Ivec2(n) - a; }
    friend constexpr Ivec2 operator*(int n, Ivec2 a) { return Ivec2(n) * a; }
    constexpr Ivec2& operator+=(Ivec2 o) { return *this = *this + o; }
    constexpr Ivec2& operator-=(Ivec2 o) { return *this = *this - o; }

    // An order holds only when it holds on both axes, so `cell >= zero && cell < size` means "on the board".
    // It is not a strict weak order: do not key a std::set or std::map with it.
    friend constexpr bool operator==(Ivec2 a, Ivec2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator<(Ivec2 a, Ivec2 b) { return a.x < b.x && a.y < b.y; }
    friend constexpr bool operator>(Ivec2 a, Ivec2 b) { return b < a; }
    friend constexpr bool operator<=(Ivec2 a, Ivec2 b) { return a.x <= b.x && a.y <= b.y; }
    friend constexpr bool operator>=(Ivec2 a, Ivec2 b) { return b <= a; }

    static constexpr Ivec2 Clamp(Ivec2 a, Ivec2 lo, Ivec2 hi) {
        const auto clamp = [](int value, int low, int high) { return value < low ? low : value > high ? high : value; };
        return {clamp(a.x, lo.x, hi.x), clamp(a.y, lo.y, hi.y)};
    }
    static constexpr Ivec2 Sign(Ivec2 a) { return {(a.x > 0) - (a.x < 0), (a.y > 0) - (a.y < 0)}; }

    std::string ToString() const { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; }

private:
    constexpr std::int64_t wideX() const { return x; }
    constexpr std::int64_t wideY() const { return y; }
    static constexpr Ivec2 wrapped(std::int64_t x, std::int64_t y) {
        return {static_cast<int>(x), static_cast<int>(y)};
    }
};

inline constexpr Ivec2 Ivec2::zero{0, 0};
inline constexpr Ivec2 Ivec2::two{2, 2};
inline constexpr Ivec2 Ivec2::one{1, 1};
inline constexpr Ivec2 Ivec2::err{-1, -1};
