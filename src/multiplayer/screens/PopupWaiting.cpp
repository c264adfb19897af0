/*
 * Seats the local player opposite an opponent who may still be unknown. load() fills both seats
 * and shows the dialog, and postShow() then starts the turning picture if nobody has been found.
 * The flags opponentFound and cancelled_ stop that turn: the coroutine reads them every frame, so
 * setOpponent() and the cancelling methods need not touch it.
 */
#include "multiplayer/screens/PopupWaiting.h"

#include <cmath>

#include "core/records/SlimUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFullTurn = 360;
constexpr float kDegreesPerSecond = 180;
constexpr float kSettleSeconds = 0.25f;

}  // namespace

void PopupWaiting::Peer::show(const SlimUser& player) const {
    player.avatar().setImage(imgAvatar);
    txtName.setText(Ext::shownName(player.nameForMultiplayer()));
    txtLocation.setText(player.location());
    txtLocation.setActive(!player.location().empty());
    txtWins.setText(Ext::grouped(player.numMultiplayerWins));
    trWins.setActive(true);
}

// Until someone is found, the seat shows a face that turns, and no name or trophies that could be taken for a player's.
void PopupWaiting::Peer::showNobody() const {
    show({});
    txtName.setText("");
    trWins.setActive(false);
}

void PopupWaiting::onCreate() {
    Ext::onClickAdd(btnClose, [this] { cancelAnQuit(); });
    Ext::onClickAdd(
        find<Button>("btnBackground"), [this] { pressedBackground(); }, false, false, false);
}

// The layer passes the back key only to dialogs that it closes.
void PopupWaiting::onUpdate() {
    if (isCurrentPopup()) Util::injectBackButton([this] { pressedBackKey(); });
}

void PopupWaiting::load(const SlimUser& player, const SlimUser* opponent, bool canQuit) {
    setCanQuit(canQuit);
    // Both flags are cleared before the dialog shows, because postShow() and corSpin() read them;
    // a cancelled_ left from an earlier showing would end the turn at once.
    cancelled_ = false;
    opponentFound = false;
    local.show(player);
    other.showNobody();
    other.imgAvatar.node().setRotation(0);
    if (opponent) setOpponent(*opponent);
    showAnimated();
}

void PopupWaiting::setOpponent(const SlimUser& opponent) {
    opponentFound = true;
    other.show(opponent);
    setState(Ext::tr("MP#Opponent Found"));
}

void PopupWaiting::setState(const std::string& text) {
    txtState.setActive(!text.empty());
    txtState.setText(text);
}

void PopupWaiting::postShow() {
    if (!opponentFound) start(corSpin());
}

Routine PopupWaiting::corSpin() {
    Node& picture = other.imgAvatar.node();
    float angle = 0;
    while (!opponentFound && !cancelled_) {
        angle = std::fmod(angle + kDegreesPerSecond * engine::deltaTime(), kFullTurn);
        picture.setRotation(-angle);
        co_await engine::nextFrame();
    }
    // The turn is completed forwards, not swung back. Stopped at 90 degrees, half a second in, the
    // picture runs on from 90 to 360 in a quarter of a second; the remainder taken above keeps
    // this below one full turn.
    co_await engine::over(kSettleSeconds,
                          [&picture, angle](float k) { picture.setRotation(-engine::lerp(angle, kFullTurn, k)); });
    picture.setRotation(0);
}

void PopupWaiting::cancel() {
    if (!btnClose.activeSelf()) return;
    // Nothing is left to cancel: the key closes the dialog, as its button does.
    if (std::exchange(cancelled_, true)) return hideAnimated();
    if (onCancel) onCancel();
    setState(Ext::tr("MP#Cancelled"));
}

void PopupWaiting::showCancelled() {
    // Set without calling onCancel, so the next back key finds nothing to cancel and closes the
    // dialog.
    cancelled_ = true;
    setCanQuit(true);
    setState(Ext::tr("MP#Cancelled"));
}

void PopupWaiting::cancelAnQuit() {
    cancel();
    hideAnimated();
}
