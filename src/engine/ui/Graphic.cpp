#include "engine/ui/Graphic.h"

#include "engine/scene/Scene.h"

namespace engine {

void Graphic::redraw() {
    if (activeInHierarchy()) scene().markChanged();
}

}  // namespace engine
