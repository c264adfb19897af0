/*
 * Builds the chart as four-cornered faces about the origin and moves them to the rectangle's
 * centre when painting. The constructor reads the node's settings, quads() joins the direction and
 * the value of each corner, and draw() splits each face into two triangles. Spokes come after the
 * faces in the list and are therefore painted over them.
 */
#include "daily/stats/RadarPolygon.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "core/util/Ext.h"
#include "engine/draw/Painter.h"

using engine::Vec2;

RadarPolygon::RadarPolygon() {
    segment = static_cast<int>(node().dataNumber("segment", static_cast<float>(segment)));
    angleOffset = node().dataNumber("angle", angleOffset);
    fillPercent = node().dataNumber("band", fillPercent);
    isFill = node().data("band").empty();
    lineWidth = node().dataNumber("spokes", lineWidth);
    useStateLine = lineWidth > 0;
    if (const std::string listed(node().data("param")); !listed.empty()) {
        std::istringstream values(listed);
        // Reading stops at the first text that is not a number. Without the attribute the three
        // initial zeros stay.
        param_.assign(std::istream_iterator<float>(values), {});
    }
}

Vec2 RadarPolygon::direction(int corner) const {
    return Ext::rotate({1, 0}, 360.0f * static_cast<float>(corner) / static_cast<float>(segment) + angleOffset);
}

float RadarPolygon::value(int corner) const {
    // The last face asks for corner `segment`, which wraps to corner 0 and closes the shape.
    const auto index = static_cast<std::size_t>(corner % segment);
    return index < param_.size() ? param_[index] : defaultValue;
}

std::vector<RadarPolygon::Quad> RadarPolygon::quads(Vec2 size) const {
    const auto at = [&](int corner, float share) { return direction(corner) * size * (share / 2); };
    const auto outer = [&](int corner) { return at(corner, value(corner)); };
    const auto inner = [&](int corner) {
        // A filled face has both inner corners at the centre. With `fillPercent` 0.8 a band is 0.2
        // deep: a value of 0.7 puts its inner edge at 0.5, and 0.1 puts it at 0.
        return at(corner, isFill ? 0 : std::max(0.0f, value(corner) - (1 - fillPercent)));
    };

    std::vector<Quad> mesh;
    for (int i = 0; i < segment; ++i) mesh.push_back({{outer(i), outer(i + 1), inner(i + 1), inner(i)}, color()});
    for (int i = 0; useStateLine && i < segment; ++i) {
        const Vec2 side = Ext::rotate(direction(i), 90) * lineWidth;
        const Vec2 end = useDefaultLength ? at(i, 1) : direction(i) * lineLength;
        // The corners run round the outline, as the triangle indices in draw() expect.
        mesh.push_back({{end + side, end - side, -side, side}, lineColor});
    }
    return mesh;
}

void RadarPolygon::draw(engine::Painter& painter, const engine::Rect& rect) {
    constexpr std::array kTwoTriangles{0, 1, 2, 2, 3, 0};
    for (const Quad& quad : quads(rect.size())) {
        std::array<engine::MeshVertex, 4> vertices;
        std::ranges::transform(quad.corners, vertices.begin(), [&](Vec2 corner) {
            return engine::MeshVertex{rect.center() + corner, quad.color};
        });
        painter.mesh(vertices, kTwoTriangles);
    }
}
