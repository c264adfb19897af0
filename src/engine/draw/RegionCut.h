// Cuts a draw call's triangles to the regions of a frame that are drawn again, so that all of them take one call
// instead of one masked call each.
#pragma once

#include <span>
#include <vector>

#include "engine/draw/DrawList.h"

namespace engine {

/// Keeps of the triangles (`indices` into `vertices`) what lies within `regions`, which do not overlap and have
/// whole-pixel edges. `cutVertices` gets a copy of `vertices` followed by those made along the edges, and
/// `cutIndices` the triangles into them: whole ones where a triangle lies within a region, pieces where it crosses
/// an edge. Colours and texture places are carried along the edges in proportion.
void cutToRegions(std::span<const Vertex> vertices, std::span<const int> indices, std::span<const Rect> regions,
                  std::vector<Vertex>& cutVertices, std::vector<int>& cutIndices);

}  // namespace engine
