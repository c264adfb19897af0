// Conversions between direction flags, steps, angles and drags.
#include <array>
#include <cmath>

#include "core/util/Util.h"

namespace {

constexpr float kFullTurn = 360;
constexpr float kEighthTurn = 45;

/// Counter-clockwise from right.
constexpr std::array kCompass{Gravity::right, Gravity::topRight,   Gravity::top,    Gravity::topLeft,
                              Gravity::left,  Gravity::bottomLeft, Gravity::bottom, Gravity::bottomRight};

/// Looks at every `stride`-th point of the compass. Halfway between two, the later one wins.
Gravity nearestDirection(engine::Vec2 dir, std::size_t stride) {
    // atan2 answers from -180 to 180 degrees, so straight down comes as -90 and is turned into 270
    // to suit the rising bounds below.
    float angle = engine::toDegrees(std::atan2(dir.y, dir.x));
    if (angle < 0) angle += kFullTurn;
    for (std::size_t i = 0; i < kCompass.size(); i += stride) {
        // Each point reaches half a step past itself. With stride 1 right ends at 22.5 degrees and
        // topRight at 67.5; with stride 2 right ends at 45 and top at 135.
        if (angle < (static_cast<float>(i) + static_cast<float>(stride) / 2) * kEighthTurn) return kCompass[i];
    }
    // What is left lies just below the full turn, from 337.5 degrees with stride 1 or 315 with
    // stride 2, and belongs to right again.
    return Gravity::right;
}

}  // namespace

Ivec2 Util::signFromGravity(Gravity gravity) {
    const auto sign = [gravity](Gravity positive, Gravity negative) {
        if (hasFlag(gravity, positive)) return 1;
        return hasFlag(gravity, negative) ? -1 : 0;
    };
    return {sign(Gravity::right, Gravity::left), sign(Gravity::top, Gravity::bottom)};
}

engine::Vec2 Util::directionFromGravity(Gravity gravity) {
    // The step would be (0, 0) here, which has no length to normalise.
    if (gravity == Gravity::center) return {1, 0};
    return signFromGravity(gravity).toVec2().normalized();
}

// Compares whole values, so center and mixtures such as left with right match no point and give 0.
float Util::angleFromGravity(Gravity gravity) {
    for (std::size_t i = 0; i < kCompass.size(); ++i) {
        if (kCompass[i] == gravity) return static_cast<float>(i) * kEighthTurn;
    }
    return 0;
}

Gravity Util::gravityFromDirectionClamped(engine::Vec2 dir) {
    return nearestDirection(dir, 1);
}

Gravity Util::gravityForMosaicFromDirectionClamped(engine::Vec2 dir) {
    return nearestDirection(dir, 2);
}
