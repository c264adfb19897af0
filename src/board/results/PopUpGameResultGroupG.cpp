/*
 * Fills in what was played and for how long, then lets presentRound add the verdict and show the
 * dialog. The word count and the experience passed in are not used in this layout.
 */
#include "board/results/PopUpGameResultGroupG.h"

#include "core/Hierarchy.h"
#include "core/look/Colors.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "puzzle/Puzzle.h"

void PopUpGameResultGroupG::load(const Puzzle& puzzle, bool win, int /*words*/, int millis, const FatUser& fu,
                                 float /*dxp*/, bool showTryAgain) {
    const DifficultySpec& difficulty = *puzzle.difficultySpec;
    gameLevel.show(fu);
    mode.show(*puzzle.spec);
    timeText.setText(Util::fmtDurShort(millis));
    difficultyText.setText(Ext::tr(Util::format("NOS#{0}-capital", difficulty.key)));
    // The colours are looked up by the numeric value of the difficulty's mode, so their order must
    // follow it.
    difficultyIconColor.setColor(hierarchy().colors->difficultyColor.at(static_cast<std::size_t>(difficulty.mode)));
    // Without a subCat both fields are blanked, or those of an earlier round could stay.
    subCategoryImage.setPicture(puzzle.subCat ? puzzle.subCat->icon() : "");
    subCategoryText.setText(puzzle.subCat ? puzzle.subCat->categoryName() : "");
    presentRound(puzzle, win, showTryAgain);
}
