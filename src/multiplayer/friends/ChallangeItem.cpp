/*
 * Runs one friend's row, which shows a bare name, a challenge button, a status text or an offer to
 * answer. Each of these looks starts from setEmpty() and then switches on its own parts. Clicks
 * are passed on to the multiplayer session through hierarchy(), and answer codes are turned into
 * status texts.
 */
#include "multiplayer/friends/ChallangeItem.h"

#include "core/Hierarchy.h"
#include "core/util/Ext.h"
#include "engine/templates/Templates.h"
#include "multiplayer/Multiplayer.h"
#include "multiplayer/screens/MultiplayerScreen.h"

namespace {

constexpr float kPauseAfterAnswerSeconds = 10;

}  // namespace

ChallangeItem::ChallangeItem(std::shared_ptr<const SlimUser> buddy) : friend_(std::move(buddy)) {
    node().setName(friend_->photonAuthId());
    friend_->avatar().setImage(find<Image>("imgAvatar"));
    txtLower.setText(friend_->location());
    Ext::onClickAdd(btnChallange, [this] { challange(); });
    Ext::onClickAdd(find<Button>("btnAccept"), [this] { respond(true); });
    Ext::onClickAdd(find<Button>("btnDecline"), [this] { respond(false); });
}

void ChallangeItem::setEmpty() {
    // Otherwise the timer of delayChallange() could reset a row that has since taken on a newer
    // look.
    cancelTimedCalls();
    isDefault_ = false;
    btnChallange.setActive(false);
    layAnswer.setActive(false);
    txtStatus.setActive(false);
    txtUpper.setText(friend_->name());
    txtLower.setActive(!txtLower.text().empty());
}

void ChallangeItem::setDefault() {
    setEmpty();
    // Must come before syncOnlineStatus(), which shows the button only on a default row.
    isDefault_ = true;
    syncOnlineStatus(true);
    // Index 0 is the top of the list; the front in drawing order is the last sibling, so
    // moveToFront() puts the row at the end.
    friend_->online ? node().setSiblingIndex(0) : node().moveToFront();
}

void ChallangeItem::syncOnlineStatus(bool first) {
    const bool online = friend_->online;
    imgOnlineStatus.setColor(engine::namedColor(online ? "good" : "faint"));
    btnChallange.setActive(online && isDefault_);
    // A friend who goes offline keeps the place in the list; only coming online moves the row.
    if (!first && online) node().setSiblingIndex(0);
}

void ChallangeItem::setStatus(const std::string& text) {
    setEmpty();
    txtStatus.setText(text);
    txtStatus.setActive(true);
}

void ChallangeItem::challange() {
    setStatus(Ext::tr(fmtChallangeInProgress));
    hierarchy().multiplayer->friendChallange(*friend_);
}

void ChallangeItem::setChallangeResponse(ChatCode code) {
    switch (code) {
        case ChatCode::busy: return setStatus(Ext::tr(fmtRemoteBusy, friend_->name()));
        case ChatCode::languageMismatch: return setStatus(Ext::tr(fmtLanguageMismatch));
        case ChatCode::challangeAccepted: return setStatus(Ext::tr(fmtLocalChallangeAccepted));
        case ChatCode::challangeRejected: return setStatus(Ext::tr(fmtLocalChallangeDeclined));
        default: return;
    }
}

void ChallangeItem::setChallangedBy() {
    setEmpty();
    layAnswer.setActive(true);
    txtLower.setActive(false);
    txtUpper.setText(Ext::tr(fmtRemoteChallangedLocal, friend_->name()));
}

void ChallangeItem::respond(bool accept) {
    hierarchy().multiplayer->friendChallangeRespond(*friend_, accept);
    delayChallange(kPauseAfterAnswerSeconds);
    hierarchy().multiplayerScreen->remChallangedIndicator(friend_->photonAuthId());
}

void ChallangeItem::delayChallange(float seconds) {
    // Has to precede after(), because it cancels timed calls and would cancel the new one too.
    setEmpty();
    after(seconds, [this] { setDefault(); });
}
