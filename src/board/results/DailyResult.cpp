/*
 * Brings together a daily result and its rank, whichever comes first. showRank writes the fields,
 * sets hasRank and removes the spinners; presentDaily keeps what is there if hasRank is set, and
 * otherwise blanks the fields and puts up spinners. Both buttons drop the flag on the way out, so
 * the next opening waits for a new rank.
 */
#include "board/results/DailyResult.h"

#include "board/Board.h"
#include "board/results/PopUpGameResultDailyGroupG.h"
#include "board/results/PopupGameResultDaily.h"
#include "core/Hierarchy.h"
#include "core/dialogs/Popup.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "daily/DailyRound.h"
#include "daily/calendar/Calendar.h"
#include "daily/tab/DailyTabHandler.h"
#include "lobby/newLobby.h"
#include "puzzle/I18nComp.h"
#include "puzzle/Puzzle.h"

DailyResult& DailyResult::current() {
    Popup& layer = *hierarchy().popup;
    if (FirebaseAbTest::current().isGroupG()) return layer.popupGameResultDailyGroupG();
    return layer.popupGameResultDaily();
}

DailyResult::DailyResult() {
    Ext::onClickAdd(btnLowerL, [this] { leaderboard(); });
    Ext::onClickAdd(find<Button>("btnLowerR"), [this] { calendar(); });
}

void DailyResult::clearRank() {
    showRank("", "", "");
    // Has to follow showRank, which sets the flag even when it writes blanks.
    hasRank = false;
}

void DailyResult::onRank(int count, int rank, int globalPoint) {
    showRank(Ext::grouped(count), Ext::grouped(rank), "+ " + Ext::grouped(globalPoint) + " LP");
    I18nComp2::count(txtPlayersTotal.node().parent()->find<Text>("caption"), count);
}

void DailyResult::onRankFailed() {
    showRank("-", "-", "-");
    txtRankFailed.setActive(true);
}

void DailyResult::showRank(const std::string& count, const std::string& rank, const std::string& points) {
    hasRank = true;
    txtRankFailed.setActive(false);
    txtPlayersTotal.setText(count);
    txtYourRank.setText(rank);
    if (txtGlobalPoint) txtGlobalPoint->setText(points);
    // The exchange empties the member before the loop, so a second answer finds no spinners left
    // to destroy.
    for (const Handle<Node>& spinner : std::exchange(spinners_, {})) {
        if (spinner) spinner->destroy();
    }
}

void DailyResult::presentDaily(const Puzzle& puzzle) {
    txtInfoUpper.setColor(modeColor(puzzle));
    btnLowerL.image().setColor(modeColor(puzzle));
    present(true);
    if (hasRank) return;
    // Also destroys spinners left from an earlier opening, which would otherwise pile up on the
    // fields.
    clearRank();
    for (Text* field : {&txtPlayersTotal, &txtYourRank, txtGlobalPoint}) {
        if (field) spinners_.emplace_back(&Ext::addBusyIndicator(field->node()).node());
    }
}

void DailyResult::leaderboard() {
    hasRank = false;
    hideAnimated();
    if (FirebaseAbTest::current().isBaseline()) {
        hierarchy().calendar().loadCurrentLadder();
    } else if (const Board* board = hierarchy().board; board->puzzle && board->puzzle->dailyRound) {
        board->puzzle->dailyRound->openRanking();
    }
    // Without a network no ranking opens, and the finished board would be a dead end.
    if (hierarchy().board->isFrameTop()) FrameBase::asFramePop();
}

void DailyResult::calendar() {
    hasRank = false;
    if (hierarchy().calendar().isFrameParent()) hierarchy().calendar().postLoad();
    // Named with its class because leave() is overridden here to call calendar(); a plain leave()
    // would recurse without end.
    ResultDialog::leave();
}
