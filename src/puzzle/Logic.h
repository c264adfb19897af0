// The table of play modes.
#pragma once

#include <vector>

#include "puzzle/PuzzleOption.h"
#include "puzzle/rules/DifficultySpec.h"

class Logic {
public:
    /// Reads scene/modes.json of the packed content. Throws `ContentError` when it is damaged.
    Logic();
    Logic(const Logic&) = delete;
    Logic& operator=(const Logic&) = delete;

    /// Filled once, so pointers to the options stay valid.
    std::vector<PuzzleOption> puzzleModes;

    /// Null when no option has this mode.
    PuzzleOption* puzzleSpecByMode(PuzzleMode mode);
    /// Null when no option has this daily table.
    PuzzleOption* puzzleSpecByType(LeaderboardTypes type);

    /// Reads scene/difficulties.json of the packed content. Throws `ContentError` when it is damaged.
    static std::vector<DifficultySpec> loadDifficulties();
};
