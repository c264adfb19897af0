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

/// Pieces copied whole, in the same order, from the list painted before (`DrawList::previousSerial`).
struct Reused {
    int firstPiece = 0;
    int previousFirstPiece = 0;
    int pieces = 0;
};

/// A place in a draw list, or a length: so many vertices, indices, pieces and covers.
struct ListPlace {
    int vertices = 0;
    int indices = 0;
    int pieces = 0;
    int covers = 0;

    ListPlace operator+(const ListPlace& other) const {
        return {vertices + other.vertices, indices + other.indices, pieces + other.pieces, covers + other.covers};
    }
    ListPlace operator-(const ListPlace& other) const {
        return {vertices - other.vertices, indices - other.indices, pieces - other.pieces, covers - other.covers};
    }
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Piece> pieces;
    /// In the order drawn.
    std::vector<Cover> covers;
    /// Names this list; `reused` tells of the one named `previousSerial`. 0 for a list painted on its own.
    std::uint64_t serial = 0;
    std::uint64_t previousSerial = 0;
    /// In the order of their pieces.
    std::vector<Reused> reused;

    ListPlace end() const {
        return {static_cast<int>(vertices.size()), static_cast<int>(indices.size()), static_cast<int>(pieces.size()),
                static_cast<int>(covers.size())};
    }
};

/// A part of a texture. `uv.min` is its top left corner.
struct Sprite {
    TextureId texture = 0;
    Rect uv;
};

}  // namespace engine
