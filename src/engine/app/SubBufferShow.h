// Shows only the changed parts of a frame, on displays that can copy a part of the back buffer to the window: Mesa's
// software OpenGL on X11 copies the whole window at every swap otherwise.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

class SubBufferShow {
public:
    /// Null where the window's OpenGL cannot do it.
    static std::unique_ptr<SubBufferShow> open(SDL_Window* window);
    virtual ~SubBufferShow() = default;

    /// Copies `regions`, in pixels from the top left corner, from the back buffer to the window. What was drawn must
    /// have been handed to OpenGL first.
    virtual void show(const std::vector<Rect>& regions, int windowHeight) = 0;
};

}  // namespace engine
