/*
 * Converts colours to and from hex text at one byte a channel, so that a colour written by `toHex`
 * and read back by `parse` returns rounded to steps of 1/255.
 */
#include "engine/base/Color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/Geometry.h"

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Comparing `ptr` with the end refuses a non-hex character anywhere: "#12345G" stops at the G.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return hasAlpha ? rgb(value >> 8, static_cast<float>(value & 0xFF) / 255) : rgb(value);
}

std::string Color::toHex() const {
    const auto byte = [](float channel) { return std::lround(clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
