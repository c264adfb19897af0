/*
 * Writes the mode and the time, then leaves the rank and the showing to presentDaily.
 */
#include "board/results/PopUpGameResultDailyGroupG.h"

#include "core/util/Util.h"
#include "puzzle/Puzzle.h"

void PopUpGameResultDailyGroupG::load(const Puzzle& puzzle, const FatUser& /*fu*/, float /*dxp*/, int millis) {
    mode.show(*puzzle.spec);
    timeText.setText(Util::fmtDurShort(millis));
    presentDaily(puzzle);
}
