// Turns the scene into a draw list. It needs no graphics device.
#pragma once

#include "engine/draw/DrawList.h"

namespace engine {

class Scene;

/// `viewport` is where the canvas goes, in pixels from the top left of the target; it has the canvas's shape.
void paintScene(Scene& scene, const Rect& viewport, DrawList& list);

}  // namespace engine
