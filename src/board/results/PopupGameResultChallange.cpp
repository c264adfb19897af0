#include "board/results/PopupGameResultChallange.h"

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "puzzle/Puzzle.h"

void PopupGameResultChallange::load(const Puzzle& puzzle, int reward, bool win, float dxp) {
    btnNext_.setActive(win);
    btnTryAgain.setActive(!win);
    btnTryAgain.image().setColor(modeColor(puzzle));
    btnMosaic.setActive(puzzle.spec->mode == PuzzleMode::mosaic);
    // The caption stands over the end of the bar, and names the level that the bar leads to.
    experience.showLevel(main().me->level() + 1);
    coins.pay(puzzle, win, reward, *btnNext_.node().parent());
    presentLevel(puzzle, win);
    experience.rise(*main().me, dxp);
}
