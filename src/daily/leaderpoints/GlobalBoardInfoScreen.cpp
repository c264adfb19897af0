/*
 * Logs its opening and closing and leads on to the prizes or, after the first visit, to the board.
 * The close button and the back key both leave through `hide`.
 */
#include "daily/leaderpoints/GlobalBoardInfoScreen.h"

#include "core/Hierarchy.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/leaderpoints/GlobalLeaderBoard.h"
#include "daily/leaderpoints/GlobalPrizes.h"
#include "services/Analytics.h"

GlobalBoardInfoScreen::GlobalBoardInfoScreen() {
    Ext::onClickAdd(find<Button>("btnClose"), [this] { hide(); });
    Ext::onClickAdd(find<Button>("btnPrizes"), [this] { toGlobalPrize(); });
}

void GlobalBoardInfoScreen::load() {
    Analytics::evGlobalShow("Open", "Info");
}

void GlobalBoardInfoScreen::onUpdate() {
    if (hasBackKey()) Util::injectBackButton([this] { hide(); });
}

void GlobalBoardInfoScreen::hide() {
    Analytics::evGlobalShow("Close", "Info");
    asFramePop();
    if (Prefs::globalFirstLogin()) return;
    // Stored before the board opens, so later closings only pop this screen.
    Prefs::globalFirstLogin(true);
    // The push must come first, because the board's `load` returns at once while its frame is
    // inactive.
    hierarchy().globalBoard().asFramePush();
    hierarchy().globalBoard().load();
}

void GlobalBoardInfoScreen::toGlobalPrize() {
    hierarchy().globalPrizes().asFramePush();
    hierarchy().globalPrizes().load();
}
