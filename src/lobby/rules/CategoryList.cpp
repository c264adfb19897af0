/*
 * Works out what a category tile shows from names and statistics, and puts category lists in
 * order. Both shuffles draw from the shared GlobalRandom: GenerateShuffleOrder reseeds it first,
 * so its order follows from the day, while ShuffleList goes on from the state it finds.
 */
#include "lobby/rules/CategoryList.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Utf8.h"
#include "puzzle/rules/GlobalRandom.h"

namespace CategoryList {
namespace {

constexpr int kLongestName = 10;
constexpr int kShortenedName = 7;

/// Leaves the entries before `first` in place.
template <class T>
void shuffleFrom(std::vector<T>& list, int first) {
    // Stopping at 2 keeps the lower bound of the draw below k for both values of first in use, 0
    // and 1.
    for (int k = static_cast<int>(list.size()); k >= 2; --k) {
        const int other = GlobalRandom::draw(first, k);
        std::swap(list[static_cast<std::size_t>(k - 1)], list[static_cast<std::size_t>(other)]);
    }
}

}  // namespace

std::string shortName(const std::string& name) {
    // A name of 10 characters stays whole; one of 11 is cut to 7 and three dots, which makes 10
    // again.
    return engine::utf8::length(name) > kLongestName ? engine::utf8::substr(name, 0, kShortenedName) + "..." : name;
}

int bestTime(const Stats2::BySubCat& stats) {
    std::uint32_t best = Stats2::kNone;
    for (const Stats2::ByDifficulty& difficulty : stats.list) best = std::min(best, difficulty.bestTimeMillis.get());
    return best == Stats2::kNone ? kNoTime : static_cast<int>(best);
}

std::uint32_t storiesFinished(const Stats2::BySubCat& stats) {
    std::uint32_t most = 0;
    for (const Stats2::ByDifficulty& difficulty : stats.list) most = std::max(most, difficulty.numPlayed.get());
    return most;
}

void moveToFront(std::vector<PuzzleSourcePtr>& categories, const std::vector<std::string>& types) {
    // Walked backwards because each hit goes to the very front: for A, B it moves B first and then
    // A ahead of it. The rotation keeps the other categories in their order.
    for (auto type = types.rbegin(); type != types.rend(); ++type) {
        const auto named =
            std::ranges::find_if(categories, [&](const PuzzleSourcePtr& category) { return category->type == *type; });
        if (named != categories.end()) std::rotate(categories.begin(), named, named + 1);
    }
}

std::vector<int> GenerateShuffleOrder(int count, int dayOfYear) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    GlobalRandom::reseed(dayOfYear);
    shuffleFrom(order, 1);
    return order;
}

void ShuffleList(std::vector<PuzzleSourcePtr>& list) {
    shuffleFrom(list, 0);
}

}  // namespace CategoryList
