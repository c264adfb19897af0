// The ways of laying words on a cleared grid. Each placer says whether its attempt is good enough to keep.
#pragma once

#include <vector>

#include "puzzle/rules/generator/Grid.h"
#include "puzzle/rules/generator/SelfAvoidingWalkPathCreator.h"

namespace generator {

/// Straight words that may cross. When `capped`, some board widths list only so many of the words they hold.
bool PlaceWords(Grid& grid, const std::vector<Candidate>& words, bool capped);

/// The same with no cap and no limit on three-letter words.
bool PlaceWordsForDaily(Grid& grid, const std::vector<Candidate>& words);

/// Straight words that never cross, in more directions the more rounds have been played.
bool PlaceZenModeWords(Grid& grid, const std::vector<Candidate>& words, int roundsPlayed);

/// Words in rows and columns, packed until fewer cells than the number of the attempt stay empty.
bool PlaceRevealModeWords(Grid& grid, const std::vector<Candidate>& words, int attempt);

/// Words that may turn at every letter.
bool PlaceWordsBending(Grid& grid, const std::vector<Candidate>& words, bool isDaily);

/// Words end to end along one path that covers the board.
bool PlaceMosaicWords(Grid& grid, const std::vector<Candidate>& words, SelfAvoidingWalkPathCreator& paths);

}  // namespace generator
