// One frame's triangles in screen pixels, batched by texture and mask.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

using TextureId = int;

struct Vertex {
    Vec2 position;  ///< From the top left corner of the screen.
    std::uint8_t color[4];
    Vec2 uv;
};

/// One draw call. Its indices count from its first vertex.
struct Batch {
    TextureId texture = 0;
    Rect clip;
    int firstVertex = 0;
    int firstIndex = 0;
};

/// What one graphic drew: its vertices and indices run up to those of the next piece.
struct Piece {
    const void* source = nullptr;
    int firstVertex = 0;
    int firstIndex = 0;
};

/// Where a shape paints the screen opaque: of what was drawn before its first index, nothing shows within `rect`.
struct Cover {
    Rect rect;
    int firstIndex = 0;
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Piece> pieces;
    /// In the order drawn.
    std::vector<Cover> covers;
};

/// A part of a texture. `uv.min` is its top left corner.
struct Sprite {
    TextureId texture = 0;
    Rect uv;
};

}  // namespace engine
