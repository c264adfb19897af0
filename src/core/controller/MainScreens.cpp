// What the controller asks of the screens. Only this file of it knows them.
#include "core/Main.h"

void Main::hideDialogLayer() {
    // PENDING: hierarchy().popup->setActive(false)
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

void Main::showBusy(bool /*busy*/) {
    // PENDING: the busy indicator's show() and hide(true, {})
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
