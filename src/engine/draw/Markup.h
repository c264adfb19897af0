// Reads the text markup: <color=#rrggbbaa>, <size=40> and <b>, each with its closing tag.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct StyledCharacter {
    char32_t character = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

/// Anything that is not one of the tags stays in the text. With `markup` off, all of it does.
std::vector<StyledCharacter> readStyledText(std::string_view text, bool markup);

}  // namespace engine
