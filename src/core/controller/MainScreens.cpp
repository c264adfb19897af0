// What the controller asks of the screens. Only this file of it knows them.
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/widgets/BusyIndicator.h"

void Main::hideDialogLayer() {
    hierarchy().popup->setActive(false);
}

void Main::showLoadingScreen() {
    // PENDING: hierarchy().newLobby->showLoading()
}

void Main::startLobby() {
    // PENDING: hierarchy().newLobby->manuelAwake()
}

void Main::syncCoinDisplay() {
    // PENDING: BoardHeader::syncCoins
}

void Main::showBusy(bool busy) {
    BusyIndicator& indicator = hierarchy().busyIndicator();
    busy ? indicator.show() : indicator.hide(true);
}

void Main::showUpdateDialog(bool /*forced*/) {
    // PENDING: PopupConfirm and PopupYesNo
}

void Main::askWhichAccount(const FatUser& /*online*/, std::function<void(bool selectOnline)> /*answer*/) {
    // PENDING: PopupFacebook::load(*me, online, answer)
}

void Main::DisconnectMultiplayer() {
    // PENDING: Multiplayer::disconnect, when the match object is active
}
