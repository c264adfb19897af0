/*
 * Fills both rows before presentAdventure shows the dialog; this layout uses neither the reward
 * nor the experience.
 */
#include "board/results/PopUpGameResultAdventureGroupG.h"

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "puzzle/Puzzle.h"

void PopUpGameResultAdventureGroupG::loadAdventure(const Puzzle& puzzle, int /*reward*/, float /*dxp*/) {
    gameLevel.show(*main().me);
    mode.show(*puzzle.spec);
    presentAdventure(puzzle, kCompletedKey);
}
