// Soft rays that fade outwards from the node's middle. A mesh, since a picture this large takes too long to draw.
#pragma once

#include "engine/ui/Graphic.h"

class SunRays : public engine::Graphic {
public:
    void draw(engine::Painter& painter, const engine::Rect& rect) override;
};
