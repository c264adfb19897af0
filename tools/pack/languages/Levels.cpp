/*
 * Walks the difficulties from first to last and tries six puzzles for each, taking the topics in
 * turn and making the board one cell larger per side at every difficulty.
 */
#include "pack/languages/Levels.h"

namespace pack {
namespace {

constexpr int kLevelsPerDifficulty = 6;
constexpr int kFirstSide = 5;
constexpr int kFirstReward = 40;
constexpr int kRewardPerDifficulty = 20;
constexpr int kSeedsPerMode = 1000;

}  // namespace

LevelList makeLevels(const SpecMain& words, PuzzleMode mode) {
    std::vector<PuzzleSourcePtr> topics = words.categories;
    std::erase_if(topics, [](const PuzzleSourcePtr& topic) { return topic->type == PuzzleSource::kMixedType; });
    LevelList levels;
    if (topics.empty()) return levels;

    // Level 7 has step 1, so its side is 6 and its reward 60.
    for (int level = 0; level < kLevelsPerDifficulty * std::ssize(kDifficulties); ++level) {
        const int step = level / kLevelsPerDifficulty;
        const PuzzleSource& topic = *topics[static_cast<std::size_t>(level) % topics.size()];
        const int seed = static_cast<int>(mode) * kSeedsPerMode + level;
        auto cache = PuzzleGen::gen(false, seed, topic.type, words.alphabet, topic.words, Ivec2(kFirstSide + step),
                                    mode, PuzzleGen::kTries, true);
        // Skipping a failed level shifts no other seed, since seeds follow the level number and
        // not the size of the list.
        if (!cache) continue;
        cache->difficulty = static_cast<Difficulty>(step);
        cache->coinReward = kFirstReward + step * kRewardPerDifficulty;
        levels.caches.push_back(std::move(*cache));
    }
    return levels;
}

}  // namespace pack
