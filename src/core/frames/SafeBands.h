// The bands at the top and the bottom of the screen that are kept free of interface content.
#pragma once

#include <cmath>

#include "core/values/MinMax2.h"

/// Whole canvas units.
struct SafeBands {
    float upper = 0;
    float lower = 0;

    /// Two thirds of the top inset and all of the bottom one. `screen` and `safe` are in pixels.
    static SafeBands measure(engine::Vec2 screen, MinMax2 safe, float unitsPerPixel) {
        if (screen.x < safe.xsize() || screen.y < safe.ysize()) return {};
        return {std::nearbyint(unitsPerPixel * (2 * (screen.y - safe.max.y) / 3)),
                std::nearbyint(unitsPerPixel * safe.min.y)};
    }
};
