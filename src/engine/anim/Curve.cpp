/*
 * Turns an even progress into an eased one, by formulas that mostly rest on powers, and finds a
 * curve by its name. An "out" curve is often its "in" curve turned round: 1 - f(1 - k).
 */
#include "engine/anim/Curve.h"

#include <array>

#include "engine/base/Geometry.h"

namespace engine {
namespace {

// In the order of the enum, because the position found here is cast to a `Curve`.
constexpr std::array<std::string_view, 13> kNames{"linear",   "inQuad",     "outQuad",  "inOutQuad", "inCubic",
                                                  "outCubic", "inOutCubic", "outQuart", "inOutSine", "inBack",
                                                  "outBack",  "outElastic", "outBounce"};

float power(float k, int exponent) {
    return std::pow(k, static_cast<float>(exponent));
}

// The halves meet at 0.5. With exponent 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float inOut(float k, int exponent) {
    return k < 0.5f ? power(2 * k, exponent) / 2 : 1 - power(2 - 2 * k, exponent) / 2;
}

// Below zero until k is about 0.63, so the value first moves away from its goal.
float backwardsFirst(float k) {
    constexpr float kOvershoot = 1.70158f;
    return k * k * ((kOvershoot + 1) * k - kOvershoot);
}

/// A fall and three ever lower hops, each a parabola.
float bounce(float k) {
    const float t = k * 2.75f;
    if (t < 1) return t * t;
    if (t < 2) return power(t - 1.5f, 2) + 0.75f;
    if (t < 2.5f) return power(t - 2.25f, 2) + 0.9375f;
    return power(t - 2.625f, 2) + 0.984375f;
}

}  // namespace

float evaluate(Curve curve, float k) {
    // Makes the ends exact: the elastic formula alone would end near 1.0005.
    if (k <= 0 || k >= 1) return clamp01(k);
    switch (curve) {
        case Curve::linear: break;
        case Curve::inQuad: return power(k, 2);
        case Curve::outQuad: return 1 - power(1 - k, 2);
        case Curve::inOutQuad: return inOut(k, 2);
        case Curve::inCubic: return power(k, 3);
        case Curve::outCubic: return 1 - power(1 - k, 3);
        case Curve::inOutCubic: return inOut(k, 3);
        case Curve::outQuart: return 1 - power(1 - k, 4);
        case Curve::inOutSine: return (1 - std::cos(kPi * k)) / 2;
        case Curve::inBack: return backwardsFirst(k);
        case Curve::outBack: return 1 - backwardsFirst(1 - k);
        case Curve::outElastic: return 1 - std::exp2(-10 * k) * std::cos(k * 20 * kPi / 3);
        case Curve::outBounce: return bounce(k);
    }
    return k;
}

// The match is exact, case included; an unknown name gives no curve.
std::optional<Curve> curveByName(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name);
    return found == kNames.end() ? std::nullopt : std::optional(static_cast<Curve>(found - kNames.begin()));
}

}  // namespace engine
