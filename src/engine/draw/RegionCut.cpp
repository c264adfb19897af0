/*
 * Cuts a list of triangles down to the parts that lie within given rectangles. Each triangle is
 * held against each region: it is skipped if its bounds miss the region, kept by its old indices
 * if it lies inside, and otherwise clipped by `keep` at the four edges in turn. The polygon left
 * over is split into triangles again, with new vertices after the original ones.
 */
#include "engine/draw/RegionCut.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Position, texture place and colour all move by the same `t`, so a cut does not change how the
// triangle looks. Colours are mixed as floats because the difference may be negative: from 200 to
// 100 at 0.25 gives 175.
Vertex between(const Vertex& a, const Vertex& b, float t) {
    Vertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    for (std::size_t i = 0; i < std::size(v.color); ++i) {
        const float from = a.color[i];
        v.color[i] = static_cast<std::uint8_t>(std::lround(from + (static_cast<float>(b.color[i]) - from) * t));
    }
    return v;
}

/// A triangle cut by the four edges of a rectangle has at most seven corners.
struct Polygon {
    std::array<Vertex, 8> corners;
    int count = 0;
};

/// What lies on one side of a line across the screen: x or y at most, or at least, `bound`.
struct Side {
    bool vertical;
    bool below;
    float bound;

    float along(const Vertex& v) const { return vertical ? v.position.x : v.position.y; }
    // A corner exactly on the line is inside on either kind of side, so no extra corner is made
    // for it.
    bool holds(const Vertex& v) const { return below ? along(v) <= bound : along(v) >= bound; }
};

// `in` must be convex and `out` another polygon, since it is written while `in` is read. Corners
// inside stay, and each edge that crosses the line adds one where it crosses.
void keep(const Polygon& in, const Side& side, Polygon& out) {
    out.count = 0;
    for (int i = 0; i < in.count; ++i) {
        const Vertex& a = in.corners[static_cast<std::size_t>(i)];
        const Vertex& b = in.corners[static_cast<std::size_t>((i + 1) % in.count)];
        const bool aIn = side.holds(a);
        if (aIn) out.corners[static_cast<std::size_t>(out.count++)] = a;
        if (aIn != side.holds(b)) {
            // The divisor is not zero: one end is inside and the other is not, so they differ
            // along this axis. With a bound of 10, an edge from 4 to 16 gives 0.5.
            const float t = (side.bound - side.along(a)) / (side.along(b) - side.along(a));
            out.corners[static_cast<std::size_t>(out.count++)] = between(a, b, t);
        }
    }
}

}  // namespace

// `indices` count from the start of `vertices`, and the outputs must be other storage than the
// inputs. A triangle is put out once for each region it reaches, so overlapping regions would
// paint it twice where they overlap.
void cutToRegions(std::span<const Vertex> vertices, std::span<const int> indices, std::span<const Rect> regions,
                  std::vector<Vertex>& cutVertices, std::vector<int>& cutIndices) {
    // The originals keep their places, so a triangle that needs no cutting can reuse its indices.
    cutVertices.assign(vertices.begin(), vertices.end());
    cutIndices.clear();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int* corner = indices.data() + t;
        const Vec2 a = vertices[static_cast<std::size_t>(corner[0])].position;
        const Vec2 b = vertices[static_cast<std::size_t>(corner[1])].position;
        const Vec2 c = vertices[static_cast<std::size_t>(corner[2])].position;
        const Rect bounds{{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                          {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
        for (const Rect& region : regions) {
            // No pixel's centre lies on a whole-pixel edge, so touching is not reaching in.
            if (bounds.max.x <= region.min.x || bounds.min.x >= region.max.x || bounds.max.y <= region.min.y ||
                bounds.min.y >= region.max.y) {
                continue;
            }
            if (region.intersection(bounds) == bounds) {
                cutIndices.insert(cutIndices.end(), corner, corner + 3);
                continue;
            }
            Polygon polygon;
            Polygon other;
            for (int i = 0; i < 3; ++i) {
                polygon.corners[static_cast<std::size_t>(i)] = vertices[static_cast<std::size_t>(corner[i])];
            }
            polygon.count = 3;
            for (const Side side : {Side{true, false, region.min.x}, Side{true, true, region.max.x},
                                    Side{false, false, region.min.y}, Side{false, true, region.max.y}}) {
                keep(polygon, side, other);
                std::swap(polygon, other);
            }
            // The bounds can reach into a region that the triangle itself misses, as with a
            // slanted one passing a corner; then no polygon is left.
            if (polygon.count < 3) continue;
            const int first = static_cast<int>(cutVertices.size());
            cutVertices.insert(cutVertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
            // A fan from the first corner fills the polygon because it is convex: five corners
            // give three triangles.
            for (int i = 1; i + 1 < polygon.count; ++i)
                cutIndices.insert(cutIndices.end(), {first, first + i, first + i + 1});
        }
    }
}

}  // namespace engine
