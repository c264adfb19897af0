// The easing curves of tweens and clips.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Curve {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    outQuart,
    inOutSine,
    inBack,
    outBack,
    outElastic,
    outBounce
};

/// Maps a progress in [0, 1]; every curve starts at 0 and ends at 1.
float evaluate(Curve curve, float k);

std::optional<Curve> curveByName(std::string_view name);

}  // namespace engine
