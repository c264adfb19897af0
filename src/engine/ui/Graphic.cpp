/*
 * Passes a change in a graphic on to its node.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Scene.h"

namespace engine {

void Graphic::redraw() {
    node().changed();
}

}  // namespace engine
