/*
 * Feeds pairs of draw lists to a Damage and checks the regions it returns: the first list gives
 * the whole area, and the next gives regions that cover what changed and leave the rest alone. The
 * lists are built by hand from squares or one slanted line, and pieces are matched between lists
 * by the address of their source. The last test takes such regions on to copiesToShow, which joins
 * them into a few copies. A Damage remembers the list before, so each case starts with a fresh
 * one.
 */
#include "engine/draw/Damage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Rect kWhole{{0, 0}, {400, 400}};

/// Squares, each a piece of its own in one batch, drawn in the order given, each as `strips` quads side by side.
struct Square {
    int source;
    Vec2 corner;
    float size = 10;
    int strips = 1;
};

// The sources are static so that the same number gives the same address in each list built; that
// is how a square is known again in the next frame. Numbers must lie within 0 to 7.
DrawList listOf(const std::vector<Square>& squares) {
    static const int sources[8] = {};
    DrawList list;
    list.batches.push_back({.clip = kWhole});
    for (const Square& square : squares) {
        // The piece is pushed before its own geometry, so the two counts are where its vertices
        // and indices begin.
        list.pieces.push_back(
            {&sources[square.source], static_cast<int>(list.vertices.size()), static_cast<int>(list.indices.size())});
        const float width = square.size / static_cast<float>(square.strips);
        // Each strip adds four vertices and six indices. A square of size 10 in 3 strips has 12
        // vertices and 18 indices, which shifts the start of each piece after it although none of
        // those moved.
        for (int strip = 0; strip < square.strips; ++strip) {
            const int first = static_cast<int>(list.vertices.size());
            const Vec2 corner = square.corner + Vec2{width * static_cast<float>(strip), 0};
            for (const Vec2 at :
                 {corner, corner + Vec2{width, 0}, corner + Vec2{width, square.size}, corner + Vec2{0, square.size}}) {
                list.vertices.push_back({at, {255, 255, 255, 255}, {}});
            }
            for (const int index : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + index);
        }
    }
    return list;
}

// One region must hold the area by itself; an area that two regions hold only between them does
// not count as covered.
bool covers(const std::vector<Rect>& regions, const Rect& area) {
    return std::ranges::any_of(regions, [&](const Rect& region) { return region.intersection(area) == area; });
}

// Overlapping regions are counted twice, so the sum is the true area only when the regions are
// disjoint.
float area(const std::vector<Rect>& regions) {
    float total = 0;
    for (const Rect& region : regions) total += region.width() * region.height();
    return total;
}

}  // namespace

TEST(Damage, OnlyWhatChangedIsDrawnAgain) {
    const std::vector<Square> start{{0, {10, 10}}, {1, {100, 100}}, {2, {300, 300}}};
    struct Case {
        const char* what;
        std::vector<Square> next;
        std::vector<Rect> damaged;  ///< Each must be covered.
    };
    // In the new order, square 1 is drawn before square 0. Redrawing the place of square 0 is
    // enough, and square 1 must be left alone.
    const Case cases[] = {
        {"nothing", start, {}},
        {"a move",
         {{0, {10, 10}}, {1, {120, 100}}, {2, {300, 300}}},
         {{{100, 100}, {110, 110}}, {{120, 100}, {130, 110}}}},
        {"one gone", {{0, {10, 10}}, {2, {300, 300}}}, {{{100, 100}, {110, 110}}}},
        {"one new", {{0, {10, 10}}, {1, {100, 100}}, {3, {200, 20}}, {2, {300, 300}}}, {{{200, 20}, {210, 30}}}},
        {"one new of more triangles before the others",
         {{0, {10, 10}}, {4, {200, 20}, 10, 3}, {1, {100, 100}}, {2, {300, 300}}},
         {{{200, 20}, {210, 30}}}},
        {"a new order", {{1, {100, 100}}, {0, {10, 10}}, {2, {300, 300}}}, {{{10, 10}, {20, 20}}}},
    };
    for (const Case& test : cases) {
        Damage damage;
        ASSERT_EQ(damage.update(listOf(start), kWhole), std::vector{kWhole}) << "the first frame is drawn whole";
        const std::vector<Rect> regions = damage.update(listOf(test.next), kWhole);
        EXPECT_EQ(regions.empty(), test.damaged.empty()) << test.what;
        for (const Rect& damaged : test.damaged) EXPECT_TRUE(covers(regions, damaged)) << test.what;
        // What is drawn as it was, where it was, is left alone, whatever came before it in the list.
        for (const Square& square : test.next) {
            const Rect place{square.corner, square.corner + Vec2{square.size, square.size}};
            // A square counts as unchanged when its source and corner are both in the first list.
            // In the new order that holds for square 0 too, so places listed as damaged are
            // excused as well.
            const bool same = std::ranges::any_of(
                start, [&](const Square& old) { return old.source == square.source && old.corner == square.corner; });
            const bool nearChange =
                std::ranges::any_of(test.damaged, [&](const Rect& damaged) { return damaged == place; });
            if (!same || nearChange) continue;
            for (const Rect& region : regions) EXPECT_TRUE(region.intersection(place).empty()) << test.what;
        }
    }
}

// Stretches that the list says it copied from the one before are taken as they were, unread, and must come to what
// reading them would: what changed around them, and a stretch that now comes before what it used to follow.
TEST(Damage, StretchesCopiedFromTheListBeforeAreTakenAsTheyWere) {
    const std::vector<Square> start{{0, {10, 10}}, {1, {100, 100}}, {2, {300, 300}}, {3, {200, 20}}};
    struct Case {
        const char* what;
        std::vector<Square> next;
        std::vector<Reused> reused;
    };
    // Each reused entry gives the first piece in the new list, the first in the list before, and
    // how many follow on. With square 2 gone, {2, 3, 1} says that piece 2 is the former piece 3,
    // for a length of one.
    const Case cases[] = {
        {"one moved before a copied stretch",
         {{0, {50, 10}}, {1, {100, 100}}, {2, {300, 300}}, {3, {200, 20}}},
         {{1, 1, 3}}},
        {"one gone between two", {{0, {10, 10}}, {1, {100, 100}}, {3, {200, 20}}}, {{0, 0, 2}, {2, 3, 1}}},
        {"a stretch now first",
         {{2, {300, 300}}, {3, {200, 20}}, {0, {10, 10}}, {1, {100, 100}}},
         {{0, 2, 2}, {2, 0, 2}}},
    };
    for (const Case& test : cases) {
        // Both see the same two frames. One is given lists without serials or reused stretches and
        // so serves as the measure for the other.
        Damage reading;
        Damage taking;
        DrawList before = listOf(start);
        reading.update(before, kWhole);
        // The serial is set after the reading one has had the list. The next list names 7 as its
        // previous serial, which ties its reused stretches to this very list.
        before.serial = 7;
        taking.update(before, kWhole);
        DrawList next = listOf(test.next);
        const std::vector<Rect> read = reading.update(next, kWhole);
        next.serial = 8;
        next.previousSerial = 7;
        next.reused = test.reused;
        EXPECT_EQ(taking.update(next, kWhole), read) << test.what;
        // Two empty answers would also be equal, so the case must have damaged something.
        EXPECT_FALSE(read.empty()) << test.what;
    }
}

TEST(Damage, ManyChangesOrALostPictureDrawTheWhole) {
    std::vector<Square> scattered;
    std::vector<Square> moved;
    // Squares of 60 at steps of 40 overlap their neighbours, and each moves 5 to the right. That
    // makes eight separate changes, which have to fit in at most kMostRegions regions.
    for (int i = 0; i < 8; ++i) {
        scattered.push_back({i, {40.f * i, 40.f * i}, 60});
        moved.push_back({i, {40.f * i + 5, 40.f * i}, 60});
    }
    Damage damage;
    damage.update(listOf(scattered), kWhole);
    const std::vector<Rect> regions = damage.update(listOf(moved), kWhole);
    EXPECT_LE(regions.size(), Damage::kMostRegions);
    for (const Square& square : moved) EXPECT_TRUE(covers(regions, {square.corner, square.corner + Vec2{60, 60}}));

    // After forgetting, even a list equal to the last one is drawn whole, where otherwise it would
    // give no regions.
    damage.forget();
    EXPECT_EQ(damage.update(listOf(moved), kWhole), std::vector{kWhole});
}

// A long slanted line, as a drag draws it, leaves most of its bounds alone: only the rows it crosses are drawn again.
TEST(Damage, ASlantedLineIsToldByTheRowsItCrosses) {
    static const int line = 0;
    const auto listWith = [](Vec2 from, Vec2 to) {
        DrawList list;
        list.batches.push_back({.clip = kWhole});
        list.pieces.push_back({&line, 0, 0});
        // The line is a quad reaching 6 to each side of its middle, so 12 wide. The two ends must
        // differ, since the direction is divided by their distance.
        const Vec2 along = (to - from) * (1 / std::hypot(to.x - from.x, to.y - from.y));
        const Vec2 across = Vec2{-along.y, along.x} * 6;
        for (const Vec2 at : {from - across, to - across, to + across, from + across}) {
            list.vertices.push_back({at, {255, 255, 255, 255}, {}});
        }
        list.indices = {0, 1, 2, 0, 2, 3};
        return list;
    };
    struct Case {
        const char* what;
        Vec2 from, to, movedTo;
    };
    const Case cases[] = {
        {"its far end moves sideways", {20, 20}, {300, 320}, {320, 300}},
        {"it grows upwards, its top on other rows", {20, 320}, {300, 20}, {303, 17}},
    };
    for (const Case& test : cases) {
        Damage damage;
        damage.update(listWith(test.from, test.to), kWhole);
        const std::vector<Rect> regions = damage.update(listWith(test.from, test.movedTo), kWhole);
        // The old end has to be cleared and the new one drawn. The old middle is checked too, as
        // the line swings away from it or shifts there.
        for (const Vec2 end : {test.to, test.movedTo, (test.from + test.to) * 0.5f}) {
            EXPECT_TRUE(covers(regions, Rect::around(end, {4, 4}))) << test.what << ": " << end.x << "," << end.y;
        }
        // The limit is 36000, while the first line alone spans 280 by 300, which is 84000.
        EXPECT_LT(area(regions), 0.4f * 300 * 300) << test.what << ": most of the bounds are left alone";
        // Disjoint regions also make the sum above a true area.
        for (std::size_t i = 0; i < regions.size(); ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                EXPECT_TRUE(regions[i].intersection(regions[j]).empty()) << "regions are drawn one by one";
            }
        }
    }
}

// Each copy to the window has a cost of its own: a frame's regions go in a few, and far apart only where what lies
// between them would cost more than another copy.
TEST(Damage, RegionsAreShownInFewCopies) {
    std::vector<Rect> scattered;
    for (int i = 0; i < 24; ++i) {
        // Six to a row: number 7 is in column 1 of row 1, with its corner at (60, 90).
        const Vec2 corner{static_cast<float>(i % 6) * 60, static_cast<float>(i / 6) * 90};
        scattered.push_back({corner, corner + Vec2{20, 8}});
    }
    const Rect left{{0, 0}, {200, 200}};
    const Rect farRight{{1000, 800}, {1200, 1000}};
    const Rect smallNearLeft{{210, 0}, {220, 10}};
    std::vector<Rect> acrossADesktop;
    for (int i = 0; i < 6; ++i) {
        const Vec2 corner = Vec2{1, 1} * static_cast<float>(i) * 1000;
        acrossADesktop.push_back({corner, corner + Vec2{100, 100}});
    }
    struct Case {
        const char* what;
        std::vector<Rect> regions;
        std::size_t copies;
    };
    // Joining the small one to the large one beside it copies 220 by 200, or 44000, against 40100
    // apart: 3900 more saves a copy. Joining the two large ones would copy 1200000 instead of
    // 80000, so they stay two.
    const Case cases[] = {
        {"small ones in four rows, within a phone's window", scattered, 1},
        {"at the top and the foot of a phone's window", {{{0, 0}, {518, 40}}, {{0, 880}, {518, 922}}}, 1},
        {"six far apart, down a large desktop", acrossADesktop, kMostCopies},
        {"two large ones far apart", {left, farRight}, 2},
        {"a small one beside a large one", {left, smallNearLeft, farRight}, 2},
        {"one", {left}, 1},
        {"none", {}, 0},
    };
    for (const Case& test : cases) {
        const std::vector<Rect> copies = copiesToShow(test.regions);
        EXPECT_EQ(copies.size(), test.copies) << test.what;
        EXPECT_LE(copies.size(), kMostCopies) << test.what;
        for (const Rect& region : test.regions) EXPECT_TRUE(covers(copies, region)) << test.what;
    }
}
