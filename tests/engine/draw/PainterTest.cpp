#include "engine/draw/Painter.h"

#include <gtest/gtest.h>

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
