/*
 * Captions the buttons by mode and outcome, then shows the verdict. The caption of btnNext_ has to
 * agree with LevelResult::toNextLevel, which goes on after a win and replays after a loss.
 */
#include "board/results/PopupGameResultChallangeGroupG.h"

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "puzzle/Puzzle.h"

void PopupGameResultChallangeGroupG::load(const Puzzle& puzzle, int /*reward*/, bool win, float /*dxp*/) {
    gameLevel.show(*main().me);
    mode.show(*puzzle.spec);
    buttonLeft.label().setText(
        Ext::tr(puzzle.spec->mode == PuzzleMode::mosaic ? "NOS#SpinTheWheel" : "RESULT#Main Menu"));
    btnNext_.label().setText(Ext::tr(win ? "RESULT#Next Level" : "POPUP RESULT-CHALLANGE#Try Again"));
    presentLevel(puzzle, win);
}
