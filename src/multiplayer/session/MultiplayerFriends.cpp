// The social friends: who is online, and the challenges to and from them.
#include <algorithm>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "multiplayer/Multiplayer.h"
#include "multiplayer/chat/ChatClient.h"
#include "multiplayer/friends/ChallangeItem.h"
#include "multiplayer/friends/PopupChallangeFriend.h"
#include "multiplayer/screens/MultiplayerScreen.h"
#include "multiplayer/screens/PopupWaiting.h"
#include "services/social/FacebookUtil.h"

namespace {

// Limits the busy indicator only. The challenge itself stays in challenged_ until an answer comes
// or backToLobby() clears it.
constexpr float kAnswerTimeoutSeconds = 20;
/// A handshake that has taken this long has lost its other side.
constexpr float kHandshakePatienceSeconds = 10;

PopupChallangeFriend& friendsDialog() {
    return MonoBehave::hierarchy().popup->popupChallangeFriend();
}

}  // namespace

void Multiplayer::addFriends() {
    if (!main().fu) return;
    const auto arrived = [this](const FacebookUtil::Friends& friends) {
        // The answer comes through a callback, and the connection may have been closed by then.
        if (!friends || !chat) return;
        friendList = friends;
        std::vector<std::string> ids;
        for (const SlimUser& buddy : *friends) ids.push_back(buddy.photonAuthId());
        Util::debug("watching {0} friends", ids.size());
        chat->addFriends(ids);
    };
    main().fu->requestFriends(*this, arrived, false);
}

// Returns null for a stranger or before the list has arrived. The pointer leads into friendList,
// so copy the record if it has to outlast the list.
SlimUser* Multiplayer::friendById(std::string_view id) const {
    if (!friendList) return nullptr;
    const auto found =
        std::ranges::find_if(*friendList, [id](const SlimUser& each) { return each.isPhotonAuthId(id); });
    return found == friendList->end() ? nullptr : &*found;
}

void Multiplayer::markFriendsOffline() {
    if (!friendList) return;
    for (SlimUser& buddy : *friendList) buddy.online = false;
}

void Multiplayer::challangeFriends() {
    // recvSpecUser() reads this flag and keeps the friend's picture when the opponent's own record
    // arrives.
    playingAgainstFriend = true;
    setState(MPState::mmFriend);
}

void Multiplayer::friendChallange(const SlimUser& buddy) {
    hierarchy().busyIndicator().showTimeout(kAnswerTimeoutSeconds, {});
    // OnPrivateMessage() looks the sender up here to tell an answer to a challenge from a message
    // nobody asked for.
    challenged_.insert(buddy.photonAuthId());
    sendCode(buddy.photonAuthId(), ChatCode::challange, Ext::languageCode());
}

// Any answer settles the challenge and is shown in the friend's row if there is one; only an
// acceptance goes on to the match. The friend's record fills otherPlayer until the opponent sends
// its own.
void Multiplayer::challengeAnswered(const std::string& sender, ChatCode answer) {
    challenged_.erase(sender);
    if (ChallangeItem* row = friendsDialog().itemByPhotonId(sender)) row->setChallangeResponse(answer);
    if (answer != ChatCode::challangeAccepted) return;
    if (const SlimUser* buddy = friendById(sender)) otherPlayer = *buddy;
    engage(sender);
    start(corFriendOtherAccept());
}

// The sender is taken by value because the coroutine outlives the message it came from. A repeated
// challenge alerts the screen again while the friends dialog is closed, but challengers_ lets only
// one coroutine per sender wait for that dialog.
Routine Multiplayer::corFriendOtherChallanged(std::string sender) {
    if (!friendsDialog().activeSelf()) hierarchy().multiplayerScreen->setChallangedBy(sender);
    if (!challengers_.insert(sender).second) co_return;
    co_await engine::until([] { return friendsDialog().isCurrentPopup(); });
    challengers_.erase(sender);
    if (ChallangeItem* row = friendsDialog().itemByPhotonId(sender)) row->setChallangedBy();
}

void Multiplayer::friendChallangeRespond(const SlimUser& buddy, bool accept) {
    sendCode(buddy.photonAuthId(), accept ? ChatCode::challangeAccepted : ChatCode::challangeRejected);
    if (!accept) return;
    otherPlayer = buddy;
    engage(buddy.photonAuthId());
    start(corFriendLocalAccept());
}

// The accepting side follows: it sends its user record after two seconds and leaves the set-up to
// the challenger.
Routine Multiplayer::corFriendLocalAccept() {
    co_await corShowFriendMatch(false);
    co_await corRandomLocalAccept();
}

// The challenger leads: once the waiting dialog is shown, its user record goes out after one
// second and the set-up after another, which makes it the host.
Routine Multiplayer::corFriendOtherAccept() {
    co_await corShowFriendMatch(true);
    co_await corRandomOtherAccepted();
}

/// Swaps the friends dialog for the waiting dialog, and ends once that is shown.
Routine Multiplayer::corShowFriendMatch(bool withOpponent) {
    if (friendsDialog().activeSelf()) PopupBase::hideAnimated();
    co_await engine::until([] { return !friendsDialog().activeSelf(); });
    PopupWaiting& waiting = hierarchy().multiplayerScreen->showWaiting(withOpponent ? &otherPlayer : nullptr, false);
    waiting.setState(Ext::tr(ChallangeItem::fmtLocalChallangeAccepted));
    // The dialog has no other way out.
    after(kHandshakePatienceSeconds, [this] {
        // The state is read when the time is up, so a match that has started by then gets no close
        // button.
        if (mpState == MPState::engaged) hierarchy().popup->popupWaiting().setCanQuit(true);
    });
    // The handshake starts only after this, since otherJoined() puts the opponent into the waiting
    // dialog only while that is active.
    co_await engine::until([] { return hierarchy().popup->popupWaiting().isCurrentAndShown(); });
}
