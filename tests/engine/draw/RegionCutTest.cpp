/*
 * Cuts a square mesh to sets of regions and checks what is left: its area, that each vertex used
 * lies in a region, and that colour and texture place still match the position.
 */
#include "engine/draw/RegionCut.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Adds up half the absolute cross product of each triangle's edges, so winding does not matter and
// a part kept twice counts twice.
float areaOf(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    float total = 0;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec2 a = vertices[static_cast<std::size_t>(indices[t])].position;
        const Vec2 b = vertices[static_cast<std::size_t>(indices[t + 1])].position;
        const Vec2 c = vertices[static_cast<std::size_t>(indices[t + 2])].position;
        total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return total;
}

}  // namespace

// A square of 100 in two triangles, its colour and texture place running from left to right, against regions that
// hold it, cut it or miss it.
TEST(RegionCut, KeepsWhatLiesWithinTheRegionsAndCarriesColourAndPlaceAlong) {
    const std::vector<Vertex> square{{{0, 0}, {0, 0, 0, 255}, {0, 0}},
                                     {{100, 0}, {200, 0, 0, 255}, {1, 0}},
                                     {{100, 100}, {200, 0, 0, 255}, {1, 1}},
                                     {{0, 100}, {0, 0, 0, 255}, {0, 1}}};
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    struct Case {
        const char* what;
        std::vector<Rect> regions;
        float area;
    };
    const Case cases[] = {
        {"holds it", {{{-10, -10}, {110, 110}}}, 10000},
        {"misses it, touching", {{{100, 0}, {200, 100}}}, 0},
        {"cuts it in two places", {{{0, 0}, {50, 20}}, {{50, 50}, {100, 100}}}, 1000 + 2500},
    };
    // Shared by the cases, so each cut must replace what they hold: triangles left from the first
    // case would give the second an area of 10000 instead of 0.
    std::vector<Vertex> cutVertices;
    std::vector<int> cutIndices;
    for (const Case& test : cases) {
        cutToRegions(square, indices, test.regions, cutVertices, cutIndices);
        EXPECT_NEAR(areaOf(cutVertices, cutIndices), test.area, 0.01f) << test.what;
        for (const int index : cutIndices) {
            const Vertex& v = cutVertices[static_cast<std::size_t>(index)];
            EXPECT_TRUE(std::ranges::any_of(test.regions, [&](const Rect& r) { return r.contains(v.position); }))
                << test.what;
            // Across the square, uv runs from 0 to 1 and red from 0 to 200. A vertex cut at x = 50
            // must have 0.5 and 100.
            EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-4f) << test.what;
            EXPECT_NEAR(v.color[0], 2 * v.position.x, 0.5f) << test.what;
        }
    }
}
