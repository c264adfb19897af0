/*
 * Picks the side of the board from the sizes of one difficulty, by play mode, device and the A/B
 * switch.
 */
#include "puzzle/rules/DifficultySpec.h"

int DifficultySpec::boardSizeByMode(PuzzleMode playMode, PuzzleMode logicMode, bool remoteBoardSize) const {
    switch (playMode) {
        case PuzzleMode::multiplayer: return boardSize;
        case PuzzleMode::freeDraw: return boardSizeFreeDraw;
        case PuzzleMode::challange:
        case PuzzleMode::mosaic: return boardSizeChallange;
        case PuzzleMode::arcade: return logicMode == PuzzleMode::freeDraw ? boardSizeArcadeFreeDraw : boardSizeArcade;
        case PuzzleMode::adventure: return boardSizeAdventure;
        // Only modes without a case of their own follow the A/B switch.
        default: return remoteBoardSize ? boardSizeRemote : boardSize;
    }
}

int DifficultySpec::roundSide(PuzzleMode playMode, bool isTablet, bool remoteBoardSize) const {
    constexpr int kTabletExtra = 2;
    if (playMode == PuzzleMode::multiplayer) return boardSize;
    if (playMode == PuzzleMode::freeDraw) return boardSizeFreeDraw;
    if (remoteBoardSize) return boardSizeRemote;
    // Tablets get more columns as the difficulty's number rises: a `boardSize` of 6 on easy (1)
    // gives 6 + 1 + 2 = 9.
    return isTablet ? boardSize + static_cast<int>(mode) + kTabletExtra : boardSize;
}
