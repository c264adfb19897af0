/*
 * Computes board sizes, seeds, mixes of modes and word categories for levels. Sizes follow from
 * the level and the device or from a table, whereas seeds, modes and some categories are drawn
 * from GlobalRandom and so depend on its state. The category filters share one word count, in
 * which a word fits if it has at most the given number of letters.
 */
#include "lobby/rules/LevelRules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "puzzle/rules/GlobalRandom.h"
#include "puzzle/rules/content/LangItem.h"

namespace LevelRules {
namespace {

struct Growth {
    int firstSide;
    int levelsPerColumn;
    int largestSide;
};
constexpr Growth kZenGrowth{6, 20, 10};
constexpr Growth kRevealGrowth{9, 5, 15};
constexpr int kTabletColumns = 2;
constexpr int kExtraRows = 2;

constexpr int kFirstSeed = 1000;
constexpr int kSeedLimit = 9999;

constexpr int kMosaicWordsPerSide = 3;
constexpr float kMosaicLettersPerSide = 1.5f;

// Zen on a phone at level 45 gives 6 + 45 / 20 = 8 columns and 10 rows, and from level 80 on the
// side stays at 10. The tablet's extra columns are added after the cap, so zen boards reach 12
// columns there.
Ivec2 grownDims(Growth growth, int level, bool isTablet) {
    const int side = std::min(growth.firstSide + level / growth.levelsPerColumn, growth.largestSide) +
                     (isTablet ? kTabletColumns : 0);
    return {side, side + kExtraRows};
}

int roundHalfToEven(float value) {
    // In the default rounding mode lrint takes halves to the even neighbour: 4.5 gives 4 and 7.5
    // gives 8.
    return static_cast<int>(std::lrint(value));
}

int countWordsUpTo(const PuzzleSource& category, int letters) {
    return static_cast<int>(std::ranges::count_if(
        category.words, [letters](const std::string& word) { return engine::utf8::length(word) <= letters; }));
}

std::vector<PuzzleSourcePtr> withEnoughWords(const LangItem& lang, int words, int letters) {
    // Works on a copy, so the language's own list keeps all its categories.
    std::vector<PuzzleSourcePtr> kept = lang.subCats();
    std::erase_if(kept, [=](const PuzzleSourcePtr& category) { return countWordsUpTo(*category, letters) < words; });
    return kept;
}

}  // namespace

int boardSide(const LevelTable& table, int level, int beyondTable) {
    // The rows must ascend in levels, as the first one above the level wins. The limits are
    // counted from level 0, not per row: with rows of 10 and 20, level 9 takes the first, level 10
    // the second, and level 20 gets beyondTable.
    const auto row = std::ranges::find_if(table, [level](const LevelRow& each) { return level < each.levels; });
    return row == table.end() ? beyondTable : row->boardSize;
}

Ivec2 zenDims(int level, bool isTablet) {
    return grownDims(kZenGrowth, level, isTablet);
}

Ivec2 revealDims(int level, bool isTablet) {
    return grownDims(kRevealGrowth, level, isTablet);
}

int drawSeed() {
    return GlobalRandom::draw(kFirstSeed, kSeedLimit);
}

std::vector<PuzzleMode> genRandomModesWithWeight(const std::vector<ArcadeModeRatio>& amrs, int count) {
    if (amrs.empty()) return {};
    std::vector<PuzzleMode> table;
    const auto freeSlots = [&] { return count - static_cast<int>(table.size()); };
    for (const ArcadeModeRatio& entry : amrs) {
        // Rounded shares can add up to more than count, so each is cut to the slots still free.
        // Two ratios of 0.5 in 3 slots both round to 2, and the second gets the 1 that is left.
        // Slots that rounding leaves over are filled at random below.
        const int slots = std::clamp(roundHalfToEven(entry.ratio * static_cast<float>(count)), 0, freeSlots());
        table.insert(table.end(), static_cast<std::size_t>(slots), entry.mode);
    }
    while (freeSlots() > 0) table.push_back(GlobalRandom::pick(amrs).mode);
    // The table is redrawn in place, so later picks can meet slots that were already replaced, and
    // the shares set up above hold only roughly.
    for (PuzzleMode& slot : table) slot = GlobalRandom::pick(table);
    return table;
}

PuzzleSourcePtr findRandomWithConstraint(const LangItem& lang, int maxWordLength, int minAmountOfWords, int maxTries) {
    const auto fits = [=](const PuzzleSourcePtr& category) {
        return std::ssize(category->words) > minAmountOfWords && countWordsUpTo(*category, maxWordLength) > 0;
    };
    const std::vector<PuzzleSourcePtr>& categories = lang.subCats();
    // At most maxTries - 1 draws are made; the search in list order below then settles whether any
    // category fits at all.
    for (int tries = 1; tries < maxTries && !categories.empty(); ++tries) {
        const PuzzleSourcePtr& drawn = GlobalRandom::pick(categories);
        if (fits(drawn)) return drawn;
    }
    if (const auto first = std::ranges::find_if(categories, fits); first != categories.end()) return *first;
    engine::log::error("a bug ?! {} {}", lang.spec.code, maxWordLength);
    return nullptr;
}

PuzzleSourceAdventurePtr findRandomWithConstraintAdventure(const LangItem& lang, int level) {
    const std::vector<PuzzleSourceAdventurePtr>& lists = lang.adventureCats();
    if (lists.empty()) return nullptr;
    const int count = static_cast<int>(lists.size());
    const int index = level >= 0 && level < count ? level : GlobalRandom::draw(0, count - 1);
    return lists[static_cast<std::size_t>(index)];
}

PuzzleSourcePtr GetSubCategoryForZen(const LangItem& lang, int boardSize, int level) {
    const std::vector<PuzzleSourcePtr> kept = withEnoughWords(lang, boardSize, boardSize);
    // The remainder takes the kept categories in turn: with 4 of them, level 6 takes index 2.
    // Which ones are kept depends on boardSize, so the turns shift when the side grows.
    return kept.empty() ? nullptr : kept[static_cast<std::size_t>(level) % kept.size()];
}

std::vector<PuzzleSourcePtr> mosaicCategories(const LangItem& lang, int boardSize) {
    // Side 5 gives 7.5, rounded to 8 letters, and the category then needs 15 words of at most that
    // length.
    const int letters = roundHalfToEven(kMosaicLettersPerSide * static_cast<float>(boardSize));
    std::vector<PuzzleSourcePtr> kept = withEnoughWords(lang, kMosaicWordsPerSide * boardSize, letters);
    std::erase_if(kept, [](const PuzzleSourcePtr& category) { return category->type == PuzzleSource::kMixedType; });
    return kept;
}

}  // namespace LevelRules
