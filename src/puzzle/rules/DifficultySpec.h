// The numbers of one difficulty.
#pragma once

#include <string>
#include <vector>

#include "puzzle/rules/PuzzleMode.h"

class PuzzleOption;

/// The share of arcade levels that play by one mode's rules.
struct ArcadeModeRatio {
    PuzzleMode mode = PuzzleMode::classic;
    float ratio = 0;
};

struct DifficultySpec {
    std::string key;
    Difficulty mode = Difficulty::beginner;
    float kXP = 1;
    /// The chance that the bot passes a turn.
    float botRussianRatio = 0.5F;
    /// The bot plays once it has passed more turns than this in a row.
    int botPassTurnMax = 2;
    /// Replaces `boardSize` while the A/B switch `checkRemoteBoardSize` is on.
    int boardSizeRemote = 0;
    int boardSize = 0;
    int boardSizeAdventure = 0;
    int boardSizeFreeDraw = 0;
    int boardSizeChallange = 0;
    int boardSizeArcade = 0;
    int boardSizeArcadeFreeDraw = 0;
    int challangeHintCostInCoins = 50;
    std::vector<ArcadeModeRatio> arcadeModeRatios;

    /// The board side of a mode; `logicMode` is the mode whose rules an arcade level plays by.
    int boardSizeByMode(PuzzleMode playMode, PuzzleMode logicMode, bool remoteBoardSize) const;
    /// The columns of a new category round. A match has the same on every device.
    int roundSide(PuzzleMode playMode, bool isTablet, bool remoteBoardSize) const;

    // These two ask the running game for its A/B values.
    int boardSizeBySpec(const PuzzleOption& option) const;
    /// Whether a category whose shortest word has this many letters fits the board.
    bool validForModeCategory(const PuzzleOption& option, int shortest) const;
};
