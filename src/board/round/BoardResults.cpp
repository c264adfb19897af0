// Which result dialog a finished round gets.
#include "backend/DBParse.h"
#include "board/Board.h"
#include "board/results/PopUpGameResultAdventureGroupG.h"
#include "board/results/PopUpGameResultDailyGroupG.h"
#include "board/results/PopUpGameResultForTutorial.h"
#include "board/results/PopUpGameResultGroupG.h"
#include "board/results/PopupGameResult.h"
#include "board/results/PopupGameResultAdventure.h"
#include "board/results/PopupGameResultChallange.h"
#include "board/results/PopupGameResultChallangeGroupG.h"
#include "board/results/PopupGameResultDaily.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/Util.h"
#include "lobby/categories/SubCatScreen.h"
#include "lobby/mosaic/PopUpMosaicGame.h"
#include "multiplayer/Multiplayer.h"
#include "multiplayer/screens/PopupGameResultMulti.h"
#include "puzzle/Puzzle.h"
#include "services/Analytics.h"
#include "services/social/FacebookUtil.h"

// endOfRound calls this once the celebration and a possible level-up frame are over. A mode
// without a case of its own, such as classic, reveal or marathon, falls through to
// showPlainResult.
void Board::showResult(const Outcome& outcome) {
    switch (mode()) {
        case PuzzleMode::multiplayer:
            return hierarchy().popup->popupGameResultMulti().load(*puzzle, puzzle->scoreLocal(), puzzle->scoreOther(),
                                                                  *main().me, hierarchy().multiplayer->otherPlayer,
                                                                  outcome.dxp0, outcome.dxp1);
        case PuzzleMode::adventure: return showAdventureResult(outcome);
        case PuzzleMode::challange:
            // Counted on a loss as well as on a win, since `outcome.win` is not asked here; arcade
            // has a counter of its own.
            ++hierarchy().subCatScreen().syncRatioCounterInspect;
            return showLevelResult(outcome);
        case PuzzleMode::arcade: ++hierarchy().subCatScreen().syncRatioCounterArcade; return showLevelResult(outcome);
        case PuzzleMode::mosaic: hierarchy().popUpMosaicGame().CanSpin = true; return showLevelResult(outcome);
        case PuzzleMode::zen: return showLevelResult(outcome);
        default: return showPlainResult(outcome);
    }
}

void Board::showAdventureResult(const Outcome& outcome) {
    Popup& dialogs = *hierarchy().popup;
    // The two dialogs are different classes, so a generic lambda gives both the same arguments;
    // whatever is added here has to suit both.
    const auto load = [&](auto& dialog) { dialog.loadAdventure(*puzzle, outcome.rewardCoins, outcome.dxp0); };
    main().AbTest->isGroupG() ? load(dialogs.popupGameResultAdventureGroupG())
                              : load(dialogs.popupGameResultAdventure());
}

// Serves challange, arcade, mosaic and zen, lost rounds included; the reports tell them apart by
// mode name and `mapLevel`.
void Board::showLevelResult(const Outcome& outcome) {
    const std::string& language = main().me->lang();
    // `fu` can be null, so it is tested before use. The report to `db` below depends on neither
    // condition.
    if (Util::hasNet() && main().fu)
        main().fu->sendGameComplete(nameOf(mode()), language, std::to_string(puzzle->mapLevel));
    main().db->progressiveGameToAnalytic(nameOf(mode()), puzzle->mapLevel, language);

    Popup& dialogs = *hierarchy().popup;
    const auto load = [&](auto& dialog) { dialog.load(*puzzle, outcome.rewardCoins, outcome.win, outcome.dxp0); };
    main().AbTest->isGroupG() ? load(dialogs.popupGameResultChallangeGroupG())
                              : load(dialogs.popupGameResultChallange());
}

// The order of the tests matters: a daily puzzle that is won gets its daily dialog even while the
// classic tutorial is still open, and a lost one goes on to the tests below.
void Board::showPlainResult(const Outcome& outcome) {
    Popup& dialogs = *hierarchy().popup;
    const FatUser& me = *main().me;
    const bool groupG = main().AbTest->isGroupG();
    const int found = puzzle->numWordsFoundLocal();
    if (puzzle->isDaily && outcome.win) {
        if (groupG) return dialogs.popupGameResultDailyGroupG().load(*puzzle, me, outcome.dxp0, outcome.millisElapsed);
        return dialogs.popupGameResultDaily().load(*puzzle, me, outcome.dxp0);
    }
    // A lost round gets the tutorial dialog too, because only the mode and the player's flag are
    // asked.
    if (mode() == PuzzleMode::classic && !me.isClassicTutorialCompleted()) {
        // There the second round is one of zen, whose lesson is the same.
        if (groupG) Prefs::tutorialComplete(nameOf(PuzzleMode::zen));
        return dialogs.popupGameResultTutorial().load(*puzzle, found, outcome.millisElapsed, me, outcome.dxp0);
    }
    // A daily puzzle comes this far only when lost, and the last argument is then false.
    const auto load = [&](auto& dialog) {
        dialog.load(*puzzle, outcome.win, found, outcome.millisElapsed, me, outcome.dxp0, !puzzle->isDaily);
    };
    groupG ? load(dialogs.popupGameResultGroupG()) : load(dialogs.popupGameResult());
}

// Has to run after showResult, which reads the same flag: set earlier, it would keep the tutorial
// dialog from the round that completes the tutorial. The first finished round of any mode sets it,
// but only a classic one is reported.
void Board::completeClassicTutorial() {
    FatUser& me = *main().me;
    if (me.isClassicTutorialCompleted()) return;
    if (mode() == PuzzleMode::classic) Analytics::ClassicTutorialCompleted();
    me.isClassicTutorialCompleted(true);
    me.toPrefs();
}
