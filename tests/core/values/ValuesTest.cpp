/*
 * Pins the integer vector and the two-corner box at their edges: unordered pairs, wrapping,
 * truncation, touching borders and movement stopped at a wall.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/values/Ivec2.h"
#include "core/values/MinMax2.h"

using engine::Vec2;

TEST(Ivec2, OrdersOnBothAxesAndWraps) {
    EXPECT_FALSE(Ivec2(2, 3) < Ivec2(5, 3));
    // The y values tie, so < fails, and 2 is below 5, so >= fails too: neither is the negation of
    // the other.
    EXPECT_FALSE(Ivec2(2, 3) >= Ivec2(5, 3));
    EXPECT_TRUE(Ivec2(2, 3) <= Ivec2(5, 3));
    EXPECT_EQ(Ivec2::Clamp({5, -4}, {0, 0}, {3, 3}), Ivec2(3, 0));
    EXPECT_EQ(Ivec2(Vec2{2.9f, -2.9f}), Ivec2(2, -2));
    EXPECT_EQ(Ivec2(INT_MAX, 0) + 1, Ivec2(INT_MIN, 1));
    EXPECT_EQ(Ivec2::err.ToString(), "[-1, -1]");
}

TEST(MinMax2, ResizesAboutItsCentreAndMovesWithItsSize) {
    MinMax2 sized(0, 0, 4, 2);
    sized.size({2, 2});
    EXPECT_EQ(sized, MinMax2(1, 0, 3, 2));
    MinMax2 moved(0, 0, 4, 2);
    moved.center({0, 0});
    EXPECT_EQ(moved, MinMax2(-2, -1, 2, 1));
    EXPECT_EQ(MinMax2::lerp(sized, moved, 1.5f), moved);
}

TEST(MinMax2, KeepsMovementsAndBoxesInside) {
    const MinMax2 box(0, 0, 10, 10);
    EXPECT_EQ(box.contained({5, 5}, {10, 0}), (Vec2{10, 5}));
    // The floor is 5 away out of 20, a quarter of the movement, so x also gets a quarter of its
    // 10.
    EXPECT_EQ(box.contained({5, 5}, {10, -20}), (Vec2{7.5f, 0}));
    EXPECT_EQ(box.containedWithSize({9, -3}, {4, 4}, true, false), (Vec2{8, -3}));
    EXPECT_TRUE(box.intersects(MinMax2(10, 0, 12, 4)));
    EXPECT_FALSE(box.contains(MinMax2(10, 0, 12, 4)));
    EXPECT_NEAR(box.normalizePoint(box.max).x, 1.0025f, 1e-6f);
}
