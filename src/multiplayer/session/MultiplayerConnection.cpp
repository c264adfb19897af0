// The session's connection: how it is made, kept alive and lost.
#include "backend/DBParse.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/ScrollingText.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "multiplayer/Multiplayer.h"
#include "multiplayer/chat/ChatClient.h"
#include "multiplayer/screens/MultiplayerScreen.h"

namespace {

constexpr int kStatusConnected = 2;
// The heartbeat alternates between these, so that each beat is a change.
constexpr int kStatusBeat = 5;
constexpr int kStatusOffbeat = 4;

}  // namespace

Multiplayer::Multiplayer() = default;
Multiplayer::~Multiplayer() = default;

engine::DateTime Multiplayer::nowUniversal() {
    return engine::platform().clock().utcNow();
}

void Multiplayer::setState(MPState state) {
    Util::debug("state {0} => {1}", static_cast<int>(mpState), static_cast<int>(state));
    mpState = state;
}

void Multiplayer::backToLobby() {
    // Once the two have agreed, the other side is waiting for this one and has to hear that it is gone.
    if (mpState == MPState::engaged || mpState == MPState::playing) sendQuitMatch();
    setState(MPState::lobby);
    mmLeave();
    botInterrupt();
    otherPlayer = {};
    otherAuthID.clear();
    gameSpec = {};
    heldMoves_.clear();
    heldEnd_.reset();
    opponentDone_ = false;
    challenged_.clear();
    challengers_.clear();
}

bool Multiplayer::connect() {
    backToLobby();
    const std::string channel = Util::format("mm-{0}", Ext::languageCode());
    if (main().me->photonAuthId() == localAuthID && channel == channelNameMatchmake && chat && chat->canChat()) {
        return false;
    }
    disconnectChat();
    channelNameMatchmake = channel;
    start(corConnect());
    return true;
}

Routine Multiplayer::corConnect() {
    // The caller shows the busy indicator first, and the player has no id before the backend has answered.
    co_await engine::nextFrame();
    co_await engine::until([] { return !main().db || !main().db->isLoggingIn(); });
    localAuthID = main().me->photonAuthId();
    if (!main().db || !engine::platform().settings().has("chatAddress")) {
        onDiagnostic(ChatDiagnostic::error, "there is no chat service");
        co_return;
    }
    main().db->chatTicket(connecting_, localAuthID, [this](const std::optional<std::string>& ticket) {
        if (!ticket) return onDiagnostic(ChatDiagnostic::error, "the backend gave no ticket");
        openChat(*ticket);
    });
}

void Multiplayer::openChat(const std::string& ticket) {
    const engine::Settings& settings = engine::platform().settings();
    chat = std::make_unique<ChatClient>(static_cast<ChatListener&>(*this), settings.get("chatAddress"));
    chat->region("EU");
    chat->connect(settings.get("chatAppId"), chatVersion, localAuthID, ticket);
    Util::warn("chat connecting as {0}", localAuthID);
    chat->service();
}

void Multiplayer::disconnect() {
    // Closing the game is leaving the match too.
    backToLobby();
    disconnectChat();
    channelNameMatchmake.clear();
}

void Multiplayer::disconnectChat() {
    connecting_.revoke();
    failed_ = false;
    canPing = false;
    canQuitOnError = false;
    markFriendsOffline();
    if (!chat) return;
    chat->disconnect();
    chat.reset();
    Util::warn("chat disconnected");
}

void Multiplayer::onUpdate() {
    applyHeldMoves();
    if (!chat) return;
    if (engine::gameTime() - lastPing > intervalPing) {
        lastPing = engine::gameTime();
        if (canPing) heartbeat();
    }
    // Every frame: a word counts for whoever found it first, and a message read a second late would make a word
    // that the opponent found first look unclaimed here.
    chat->service();
}

void Multiplayer::heartbeat() {
    if (pingCounter-- > 0) return;
    chat->setOnlineStatus(lastPingCode ? kStatusOffbeat : kStatusBeat);
    pingCounter = kCallsBetweenHeartbeats;
    lastPingCode = !lastPingCode;
}

void Multiplayer::onConnected() {
    chat->setOnlineStatus(kStatusConnected);
    chat->subscribe({channelNameMatchmake}, chatChannelHistory);
    canPing = true;
    addFriends();
}

void Multiplayer::onSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) {
    for (std::size_t i = 0; i < channels.size() && i < results.size(); ++i) {
        Util::logPassFail("subscribing to " + channels[i], results[i]);
    }
    canQuitOnError = true;
    if (delConnected) delConnected();
}

void Multiplayer::OnStatusUpdate(const std::string& user, int status, bool /*hasMessage*/,
                                 const std::string& /*message*/) {
    Util::debug("status of {0}: {1}", user, status);
    const bool online = status == kStatusConnected || status == kStatusBeat || status == kStatusOffbeat;
    // The relay says so when the opponent's connection closes or times out. A client that has never said it is online
    // is offline to the relay all along.
    if (user == otherAuthID && std::exchange(opponentOnline_, online) && !online) cutOff(MatchEnd::opponentGone);
    SlimUser* buddy = friendById(user);
    if (!buddy || buddy->online == online) return;
    buddy->online = online;
    if (delFriendStatus) delFriendStatus(user);
}

void Multiplayer::onStateChanged(ChatState state) {
    Util::debug("chat state {0}", static_cast<int>(state));
}

void Multiplayer::OnDisconnected() {
    Util::log("chat connection ended");
    markFriendsOffline();
}

void Multiplayer::onDiagnostic(ChatDiagnostic level, const std::string& text) {
    Util::warn("chat report {0}: {1}", static_cast<int>(level), text);
    failed_ = true;
    hierarchy().busyIndicator().hideChecked();
    // A match on the board ends at once, and its result says why; the board gives the way back.
    if (mpState == MPState::playing && !bot && !hierarchy().multiplayerScreen->isFrameTop()) {
        canQuitOnError = false;
        return cutOff(MatchEnd::connectionLost);
    }
    if (!std::exchange(canQuitOnError, false)) {
        // The screen stays open, for its statistics and past games.
        if (!Util::hasNet()) hierarchy().scrollingText().noConnection();
        return;
    }

    // A dialog would lie over the notice, and wait for a match that cannot come.
    hierarchy().multiplayerScreen->abandonArrangements();
    ScrollingText& notice = hierarchy().scrollingText();
    notice.delHideOnce.add(*this, [this] { start(corLeave()); });
    notice.noConnection();
}

Routine Multiplayer::corLeave() {
    co_await engine::until([] { return hierarchy().multiplayerScreen->isFrameTop(); });
    hierarchy().multiplayerScreen->close();
}
