/*
 * Fills in a plain round's figures and shares a picture of them on request. load() sets the level
 * before presentRound shows the dialog, and starts the bar's rise after it, since ExperienceRow
 * needs a dialog that is showing.
 */
#include "board/results/PopupGameResult.h"

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "puzzle/I18nComp.h"
#include "services/social/FacebookUtil.h"

PopupGameResult::PopupGameResult() : RoundResult("btnLowerL", "btnLowerR", "RESULT#Try Again") {
    Ext::onClickAdd(btnShare, [this] { share(); });
}

void PopupGameResult::load(const Puzzle& puzzle, bool win, int words, int millis, const FatUser& fu, float dxp,
                           bool showTryAgain) {
    txtResult.setText(Ext::tr(win ? "RESULT#All Found" : "RESULT#Out Of Time"));
    txtResult.setColor(modeColor(puzzle));
    txtWordCount.setText(Ext::grouped(words));
    I18nComp2::count(txtWordCount.node().parent()->find<Text>("caption"), words);
    txtTime.setText(Util::fmtDurShort(millis));
    btnShare.setInteractable(true);
    experience.showLevel(fu.level());
    presentRound(puzzle, win, showTryAgain);
    experience.riseInTwoLegs(fu, dxp);
}

void PopupGameResult::share() {
    // Off until done() runs, so a second press can't start another picture meanwhile. load() turns
    // it on again for each round.
    btnShare.setInteractable(false);
    main().screenshot(*this, [this](const std::string& png) {
        const auto done = [this](bool /*shared*/) { btnShare.setInteractable(true); };
        // With no fu there is nothing to share through that would call done later, so it is called
        // here to turn the button on again.
        if (!main().fu) return done(false);
        main().fu->shareScreenshot(*this, png, done);
    });
}
