/*
 * Pays the coins, shows the verdict through presentAdventure, and only then lets the bar rise, as
 * ExperienceRow needs a showing dialog.
 */
#include "board/results/PopupGameResultAdventure.h"

#include "core/Main.h"
#include "core/records/FatUser.h"

void PopupGameResultAdventure::loadAdventure(const Puzzle& puzzle, int reward, float dxp) {
    experience.showLevel(main().me->level());
    coins.pay(puzzle, true, reward, *btnNext_.node().parent());
    presentAdventure(puzzle, "POPUP RESULT-ADVENTURE#Level {0} Completed");
    experience.rise(*main().me, dxp);
}
