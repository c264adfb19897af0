// How counts of rounds divide up the statistics screen's donut and bars.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// The part of a whole that one count takes.
struct ChartShare {
    /// The count's place in the list that was given.
    std::size_t index = 0;
    float start = 0;
    /// 0 for a count of 0.
    float share = 0;
};

class ChartShares {
public:
    ChartShares() = delete;

    /// Half of the gap between two slices, in turns.
    static constexpr float sepRadiusNormalised = 0.002f;
    static constexpr float kShortestBar = 0.1f;

    /// Fewest first; equal counts keep their order.
    static std::vector<ChartShare> slices(const std::vector<std::uint32_t>& counts);
    /// The part of a turn that is drawn of a slice: its share less the gap.
    static float sliceFill(float share);
    /// Most first; equal counts keep their order. Short bars are lengthened at the cost of the longest.
    static std::vector<ChartShare> bars(const std::vector<std::uint32_t>& counts);
};
