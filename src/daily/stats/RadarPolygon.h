// A radar chart: a polygon with one value for each corner, filled or as a band, with spokes from its centre.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/Graphic.h"

class RadarPolygon : public engine::Graphic {
public:
    struct Quad {
        std::array<engine::Vec2, 4> corners;
        engine::Color color;
    };

    /// Takes `data-segment`, `data-param` (blank-separated), `data-angle`, `data-band` and `data-spokes` from its node.
    RadarPolygon();

    bool isFill = true;
    /// Where the inner edge of a band lies when the value is 1.
    float fillPercent = 0.8f;
    /// The number of corners.
    int segment = 3;
    /// The value of the corners beyond the end of `param`.
    float defaultValue = 1;
    /// Degrees, counter-clockwise from the right.
    float angleOffset = 0;

    // The spokes. They reach the edge of the rectangle, or without `useDefaultLength` are `lineLength` long.
    bool useStateLine = true;
    engine::Color lineColor = engine::Color::white();
    /// On either side of the spoke's axis.
    float lineWidth = 0.5f;
    bool useDefaultLength = true;
    float lineLength = 50;

    /// Fractions of the radius.
    const std::vector<float>& param() const { return param_; }
    void param(const std::vector<float>& values) { update(param_, values); }

    /// The faces and then the spokes, about the centre of a rectangle of that size.
    std::vector<Quad> quads(engine::Vec2 size) const;
    void draw(engine::Painter& painter, const engine::Rect& rect) override;

private:
    engine::Vec2 direction(int corner) const;
    float value(int corner) const;

    std::vector<float> param_{0, 0, 0};
};
