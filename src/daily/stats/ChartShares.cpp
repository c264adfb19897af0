/*
 * Turns counts into shares that are sorted and laid end to end. Both layouts add up the starts
 * last, because a start depends on the final order and lengths. The index leads from a sorted
 * share back to its count.
 */
#include "daily/stats/ChartShares.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace {

template <class Order>
std::vector<ChartShare> sharesInOrder(const std::vector<std::uint32_t>& counts, Order order) {
    const double sum = std::accumulate(counts.begin(), counts.end(), 0.0);
    std::vector<ChartShare> shares;
    for (std::size_t index = 0; index < counts.size(); ++index) {
        shares.push_back({.index = index, .share = sum > 0 ? static_cast<float>(counts[index] / sum) : 0});
    }
    // Compares the whole counts rather than the rounded shares, so that only equal counts tie.
    std::ranges::stable_sort(shares, order, [&counts](const ChartShare& part) { return counts[part.index]; });
    return shares;
}

std::vector<ChartShare> endToEnd(std::vector<ChartShare> shares) {
    float reached = 0;
    for (ChartShare& part : shares) part.start = std::exchange(reached, reached + part.share);
    return shares;
}

}  // namespace

std::vector<ChartShare> ChartShares::slices(const std::vector<std::uint32_t>& counts) {
    return endToEnd(sharesInOrder(counts, std::less{}));
}

float ChartShares::sliceFill(float share) {
    return std::max(0.0f, share - 2 * sepRadiusNormalised);
}

std::vector<ChartShare> ChartShares::bars(const std::vector<std::uint32_t>& counts) {
    std::vector<ChartShare> shares = sharesInOrder(counts, std::greater{});
    float room = 1;
    // Goes from the shortest up, so that the longest takes the room that is left: 0.96, 0.03 and
    // 0.01 become 0.8, 0.1 and 0.1.
    for (auto bar = shares.rbegin(); bar != shares.rend(); ++bar) {
        if (bar->share == 0) continue;
        bar->share = std::min(std::max(bar->share, kShortestBar), room);
        room -= bar->share;
    }
    return endToEnd(std::move(shares));
}
