// The game's easing curves. Each maps a progress k, normally in [0, 1], to an eased value.
#pragma once

#include <cmath>

#include "engine/base/Geometry.h"

class Twe {
public:
    Twe() = delete;

    // Ease in.
    static constexpr float ipow2(float k) { return k * k; }
    static constexpr float ipow3(float k) { return ipow2(k) * k; }
    static constexpr float ipow4(float k) { return ipow2(ipow2(k)); }
    static constexpr float ipow5(float k) { return ipow4(k) * k; }
    static constexpr float ipow6(float k) { return ipow2(ipow3(k)); }
    static float ielastic(float k) { return std::sin(6.5f * engine::kPi * k) * std::exp2(10 * (k - 1)); }

    // Ease out.
    static constexpr float opow2(float k) { return 1 - ipow2(1 - k); }
    static constexpr float opow3(float k) { return 1 - ipow3(1 - k); }
    static constexpr float opow4(float k) { return 1 - ipow4(1 - k); }
    static constexpr float opow5(float k) { return 1 - ipow5(1 - k); }
    static constexpr float opow6(float k) { return 1 - ipow6(1 - k); }
    static float oelastic(float k) { return 1 - ielastic(1 - k); }

    /// Starts at 0, swings around 0.5 less and less, and ends there.
    static float customSine(float k, float times = 3) {
        return 0.5f + 0.5f * std::sin((k * times - 0.5f) * engine::kPi) * ipow2(1 - k);
    }
    /// Pulses with a falling peak; 0 at both ends.
    static float sineRamp(float k, float times = 3) {
        return (0.5f + 0.5f * std::sin((2 * times * k - 0.5f) * engine::kPi)) * ipow2(1 - k);
    }
    static constexpr float smoothStep(float k) {
        const float c = engine::clamp01(k);
        return c * c * (3 - 2 * c);
    }
};
