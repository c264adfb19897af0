// The one process-wide seedable random sequence. Daily puzzles and matches are rebuilt from a seed on other
// machines, so the algorithm (pcg32, one output a draw) is fixed for good. Main thread only.
#pragma once

#include <cstdint>

class GlobalRandom {
public:
    GlobalRandom() = delete;

    static void reseed(std::int32_t seed);

    /// An integer in [min, max). An empty range gives min, and still takes its draw.
    static int draw(int min, int max);

    /// A value in [0, 1], both ends included.
    static float unit();

    /// A value in [min, max].
    static float drawFloat(float min, float max);

    /// A random element of a list that is not empty.
    template <class List>
    static auto& pick(List& list) {
        return list[static_cast<unsigned>(draw(0, static_cast<int>(list.size())))];
    }
};
