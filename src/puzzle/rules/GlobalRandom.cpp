#include "puzzle/rules/GlobalRandom.h"

#include <pcg_random.hpp>

namespace {

constexpr int kOutputBits = 32;
constexpr int kUnitBits = 24;  // what a float holds exactly
constexpr float kUnitMax = (1 << kUnitBits) - 1;

pcg32& sequence() {
    static pcg32 generator;
    return generator;
}

}  // namespace

void GlobalRandom::reseed(std::int32_t seed) {
    sequence() = pcg32(std::uint64_t{static_cast<std::uint32_t>(seed)});
}

int GlobalRandom::draw(int min, int max) {
    const std::uint64_t output = sequence()();
    const std::uint64_t span = max > min ? static_cast<std::uint64_t>(std::int64_t{max} - min) : 0;
    return static_cast<int>(min + static_cast<std::int64_t>((output * span) >> kOutputBits));
}

float GlobalRandom::unit() {
    return static_cast<float>(sequence()() >> (kOutputBits - kUnitBits)) / kUnitMax;
}

float GlobalRandom::drawFloat(float min, float max) {
    // Two statements, so that no compiler fuses them into one differently rounded operation.
    const float offset = unit() * (max - min);
    return min + offset;
}
