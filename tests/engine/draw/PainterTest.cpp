#include "engine/draw/Painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace engine;

namespace {

constexpr Rect kBox{{0, 0}, {100, 50}};
constexpr Rect kEverywhere{{-1000, -1000}, {1000, 1000}};

struct CoverCase {
    const char* what;
    std::function<void(Painter&)> draw;
    std::vector<Rect> covers;
};

}  // namespace

// Where a shape paints the screen opaque, the window draws nothing of what lies under it: it must say so only where
// no pixel of it can be seen through, inside its soft edge and between its round corners.
TEST(Painter, AnOpaqueShapeSaysWhereItHidesWhatLiesUnder) {
    const Corners top{.topLeft = 20, .topRight = 20};
    const Gradient opaque{Color::white(), Color::black()};
    const Gradient fading{Color::white(), Color::clear()};
    const std::vector<CoverCase> cases{
        {"hard edges", [](Painter& p) { p.box(kBox, {}, {Color::white()}); }, {kBox}},
        {"round corners at the top",
         [&](Painter& p) { p.box(kBox, top, {Color::white()}); },
         {{{0.5f, 0.5f}, {99.5f, 29.5f}}, {{20.5f, 0.5f}, {79.5f, 49.5f}}}},
        {"an opaque gradient",
         [&](Painter& p) {
             p.box(kBox, top, {Color::white(), opaque, {}, kBox});
         },
         {{{0.5f, 0.5f}, {99.5f, 29.5f}}, {{20.5f, 0.5f}, {79.5f, 49.5f}}}},
        {"a disc, between its sides",
         [](Painter& p) {
             p.box({{0, 0}, {50, 50}}, Corners::round(), {Color::white()});
         },
         {}},
        {"cut to the clip",
         [](Painter& p) {
             p.setClip({{10, 10}, {60, 1000}});
             p.box(kBox, {}, {Color::white()});
         },
         {{{10, 10}, {60, 50}}}},
        {"see-through colour", [](Painter& p) { p.box(kBox, {}, {Color::white().withAlpha(0.9f)}); }, {}},
        {"faded node",
         [](Painter& p) {
             p.setAlpha(0.9f);
             p.box(kBox, {}, {Color::white()});
         },
         {}},
        {"fading gradient",
         [&](Painter& p) {
             p.box(kBox, {}, {Color::white(), fading, {}, kBox});
         },
         {}},
        {"a picture",
         [](Painter& p) {
             p.box(kBox, {}, {Color::white(), {}, Sprite{}, kBox});
         },
         {}},
        {"turned",
         [](Painter& p) {
             p.setTransform(Transform::make({}, 10, {1, 1}));
             p.box(kBox, {}, {Color::white()});
         },
         {}},
        {"a hairline",
         [&](Painter& p) {
             p.box({{0, 0}, {100, 0.5f}}, top, {Color::white()});
         },
         {}},
    };
    for (const CoverCase& c : cases) {
        DrawList list;
        Painter painter(list, Sprite{0, {{0.5f, 0.5f}, {0.5f, 0.5f}}}, 1);
        painter.setClip(kEverywhere);
        c.draw(painter);
        std::vector<Rect> covers;
        for (const Cover& cover : list.covers) covers.push_back(cover.rect);
        EXPECT_EQ(covers, c.covers) << c.what;
    }

    // A later shape hides only what was drawn before its own first index.
    DrawList list;
    Painter painter(list, Sprite{}, 1);
    painter.setClip(kEverywhere);
    painter.box({{0, 0}, {10, 10}}, Corners::all(3), {Color::white().withAlpha(0.5f)});
    const int drawnBefore = static_cast<int>(list.indices.size());
    painter.box(kBox, {}, {Color::white()});
    ASSERT_EQ(list.covers.size(), 1u);
    EXPECT_GT(drawnBefore, 0);
    EXPECT_EQ(list.covers[0].firstIndex, drawnBefore);
}

// A software renderer sets up every triangle again in each region that it reaches, and a drag's slanted line crosses
// many: a round box is filled in strips along its longer side, so that only its straight middle is spanned by long
// triangles, and the strips still fill it once, with neither gap nor overlap.
TEST(Painter, ARoundBoxIsFilledAlongItsLongerSide) {
    for (const Vec2 size : {Vec2{400, 40}, Vec2{40, 400}}) {
        DrawList list;
        Painter painter(list, Sprite{}, 1);
        painter.setClip(kEverywhere);
        painter.box({{0, 0}, size}, Corners::round(), {Color::white()});
        const float length = std::max(size.x, size.y);
        int longOnes = 0;
        float area = 0;
        for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            const Vec2 a = list.vertices[static_cast<std::size_t>(list.indices[i])].position;
            const Vec2 b = list.vertices[static_cast<std::size_t>(list.indices[i + 1])].position;
            const Vec2 c = list.vertices[static_cast<std::size_t>(list.indices[i + 2])].position;
            const float reach = size.x > size.y ? std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x})
                                                : std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
            longOnes += reach > length / 2;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        // Two along each straight side's soft edge, and two for the middle.
        EXPECT_LE(longOnes, 6) << size.x << " x " << size.y;
        // Out to the middle of its soft edge, half a pixel beyond the box.
        const float radius = std::min(size.x, size.y) / 2 + 0.5f;
        const float expected = (size.x + 1) * (size.y + 1) - (4 - kPi) * radius * radius;
        EXPECT_NEAR(area, expected, expected * 0.01f) << size.x << " x " << size.y;
    }
}
