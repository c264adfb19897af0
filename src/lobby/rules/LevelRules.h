// How a level of a level mode is put together: its board size, its rules and its word category.
#pragma once

#include <vector>

#include "core/values/Ivec2.h"
#include "puzzle/rules/DifficultySpec.h"
#include "puzzle/rules/content/PuzzleSource.h"

struct LangItem;

/// The levels below `levels` that no earlier row takes are played on this board side.
struct LevelRow {
    int levels = 0;
    int boardSize = 0;
};
using LevelTable = std::vector<LevelRow>;

/// Levels count from 0. The functions that choose a category give null when there is none to choose.
namespace LevelRules {

int boardSide(const LevelTable& table, int level, int beyondTable);
Ivec2 zenDims(int level, bool isTablet);
Ivec2 revealDims(int level, bool isTablet);
int drawSeed();

/// `count` modes in roughly the given shares, to draw an arcade level's rules from.
std::vector<PuzzleMode> genRandomModesWithWeight(const std::vector<ArcadeModeRatio>& amrs, int count);

/// A category of more than `minAmountOfWords` words, of which at least one fits: a random one if it can be found in
/// time, else the first.
PuzzleSourcePtr findRandomWithConstraint(const LangItem& lang, int maxWordLength, int minAmountOfWords, int maxTries);
/// The lists in their order, and random ones once they have run out.
PuzzleSourceAdventurePtr findRandomWithConstraintAdventure(const LangItem& lang, int level);
/// Takes turns among the categories that have enough short words.
PuzzleSourcePtr GetSubCategoryForZen(const LangItem& lang, int boardSize, int level);
/// The categories that can tile a mosaic of this side, in the language's order.
std::vector<PuzzleSourcePtr> mosaicCategories(const LangItem& lang, int boardSize);

}  // namespace LevelRules
