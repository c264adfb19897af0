// Which result dialog a finished round gets.
#include "backend/DBParse.h"
#include "board/Board.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Util.h"
#include "puzzle/Puzzle.h"
#include "services/Analytics.h"
#include "services/social/FacebookUtil.h"

void Board::showResult(const Outcome& outcome) {
    switch (mode()) {
        case PuzzleMode::multiplayer:
            // PENDING: PopupGameResultMulti shown, load(puzzle, scores, players, dxp0, dxp1).
            return;
        case PuzzleMode::adventure:
            // PENDING: the adventure dialog of the layout group.
            return;
        case PuzzleMode::challange:
        case PuzzleMode::arcade:
        case PuzzleMode::mosaic:
        case PuzzleMode::zen: return showLevelResult(outcome);
        default: return showPlainResult(outcome);
    }
}

void Board::showLevelResult(const Outcome& /*outcome*/) {
    const std::string& language = main().me->lang();
    if (Util::hasNet()) main().fu->sendGameComplete(nameOf(mode()), language, std::to_string(puzzle->mapLevel));
    main().db->progressiveGameToAnalytic(nameOf(mode()), puzzle->mapLevel, language);
    // PENDING: the level dialog of the layout group.
}

void Board::showPlainResult(const Outcome& /*outcome*/) {
    // PENDING: the daily, generic or tutorial dialog.
}

void Board::completeClassicTutorial() {
    FatUser& me = *main().me;
    if (me.isClassicTutorialCompleted()) return;
    if (mode() == PuzzleMode::classic) Analytics::ClassicTutorialCompleted();
    me.isClassicTutorialCompleted(true);
    me.toPrefs();
}
