// A palette of word lines, and which of its colours the player allows.
#pragma once

#include <vector>

#include "engine/base/Color.h"

struct ColorProfile {
    std::vector<engine::Color> colors;
    std::vector<bool> enabled;

    ColorProfile() = default;
    /// Flags that do not match the palette enable every colour.
    ColorProfile(std::vector<engine::Color> palette, std::vector<bool> flags)
        : colors(std::move(palette)), enabled(std::move(flags)) {
        if (enabled.size() != colors.size()) enabled.assign(colors.size(), true);
    }
};
