// What the lists of word categories show, and in which order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/Stats2.h"
#include "puzzle/rules/content/PuzzleSource.h"

namespace CategoryList {

inline constexpr int kNoTime = -1;

/// A name that fits a tile.
std::string shortName(const std::string& name);
/// The best of all difficulties in milliseconds, or `kNoTime`.
int bestTime(const Stats2::BySubCat& stats);
/// The stories finished at the difficulty that has come furthest.
std::uint32_t storiesFinished(const Stats2::BySubCat& stats);

/// Puts the categories of these types first, in the order named. Unknown types are skipped.
void moveToFront(std::vector<PuzzleSourcePtr>& categories, const std::vector<std::string>& types);
/// The same for everyone on one day, and 0 stays first. Reseeds `GlobalRandom`.
std::vector<int> GenerateShuffleOrder(int count, int dayOfYear);
void ShuffleList(std::vector<PuzzleSourcePtr>& list);

}  // namespace CategoryList
