// Turns the scene into a draw list. It needs no graphics device.
#pragma once

#include "engine/draw/DrawList.h"

namespace engine {

class Scene;

/// A frame may show a draft of a large picture for a moment; a screenshot waits for the real one.
enum class Drafts { allowed, never };

/// `viewport` is where the canvas goes, in pixels from the top left of the target; it has the canvas's shape.
void paintScene(Scene& scene, const Rect& viewport, DrawList& list, Drafts drafts = Drafts::allowed);

}  // namespace engine
