// What the controller asks of the screens. Only this file of it knows them.
#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/dialogs/PopupConfirm.h"
#include "core/dialogs/PopupYesNo.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "lobby/newLobby.h"
#include "multiplayer/Multiplayer.h"
#include "services/social/PopupFacebook.h"

// Passes the controller's requests on to the screens, looking up the target through hierarchy() at
// the time of each call. The update dialog works by callback: showUpdateDialog returns once the
// dialog is loaded, and the player's choice arrives later.
void Main::hideDialogLayer() {
    hierarchy().popup->setActive(false);
}

void Main::showLoadingScreen() {
    hierarchy().newLobby->showLoading();
}

void Main::startLobby() {
    hierarchy().newLobby->manuelAwake();
}

void Main::syncCoinDisplay() {
    hierarchy().board->bs.header.syncCoins();
}

void Main::showBusy(bool busy) {
    BusyIndicator& indicator = hierarchy().busyIndicator();
    busy ? indicator.show() : indicator.hide(true);
}

void Main::showUpdateDialog(bool forced) {
    Popup& popup = *hierarchy().popup;
    const auto update = guard([this] { doUpdate(); });
    if (forced) {
        // The forced form has a single button, which runs the update. The other form asks yes or
        // no, so runIf fits the same update to a callback that takes the bool answer.
        popup.popupConfirm().load(Ext::tr("NOS#Force Update Upper"), Ext::tr("NOS#Force Update Lower"),
                                  Ext::tr("NOS#Force Update Button"), update);
    } else {
        popup.popupYesNo().load(Ext::tr("NOS#Warn Update Upper"), Ext::tr("NOS#Warn Update Lower"), Ext::tr("Y/N#YES"),
                                Ext::tr("Y/N#NO"), Util::runIf(update));
    }
}

void Main::askWhichAccount(const FatUser& online, std::function<void(bool selectOnline)> answer) {
    hierarchy().popup->popupFacebook().load(*me, online, std::move(answer));
}

void Main::DisconnectMultiplayer() {
    // The session pointer may be null, so it is tested before its state is read. A session that is
    // not active is left alone.
    if (Multiplayer* session = hierarchy().multiplayer; session && session->activeInHierarchy()) session->disconnect();
}
