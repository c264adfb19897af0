// The one match session: the chat connection, the search for an opponent, the handshakes, the moves and the bot. Its
// bodies are spread by topic over session/.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoBehave.h"
#include "core/records/SlimUser.h"
#include "multiplayer/chat/ChatListener.h"
#include "multiplayer/protocol/BotConf.h"
#include "multiplayer/protocol/GameSpec.h"
#include "multiplayer/protocol/MatchDispatch.h"
#include "multiplayer/protocol/Matchmaker.h"
#include "multiplayer/protocol/MoveSpec.h"
#include "puzzle/rules/round/RoundScore.h"

class ChatClient;
class Puzzle;

class Multiplayer : public MonoBehave, private ChatListener {
public:
    using DelMultiConnected = std::function<void()>;
    using DelMultiGameSpec = std::function<void(const GameSpec&)>;
    using DelMultiFriendStatus = std::function<void(const std::string& id)>;

    static constexpr const char* chatVersion = "1.0";
    static constexpr int chatChannelHistory = 100;
    static constexpr float botSpawnsInSeconds = 35;
    /// Seconds between two steps of the presence heartbeat; the chat client is serviced every frame.
    static constexpr float intervalPing = 1;

    Multiplayer();
    ~Multiplayer() override;

    /// Empty until there is an opponent.
    SlimUser otherPlayer;
    /// Null unless a bot plays. While one does, no private message is sent or taken.
    std::shared_ptr<BotConf::Bot> bot;

    // The screen's callbacks; guard them with their owner's `Lifetime`.
    DelMultiConnected delConnected;
    DelMultiGameSpec delGameSpec;
    DelMultiFriendStatus delFriendStatus;

    MPState state() const { return mpState; }
    /// This side sent the set-up of the match, and keeps a word that both sides claim.
    bool hostsMatch() const { return hostsMatch_; }
    /// The chat id under which the session connects, or last connected.
    const std::string& localId() const { return localAuthID; }
    /// The chat id of the one the session plays or arranges a match with; empty in the lobby.
    const std::string& opponentId() const { return otherAuthID; }
    /// There is someone to play against: the bot, or an opponent in the match who still takes moves.
    bool hasOpponent() const { return bot || (mpState == MPState::playing && !otherAuthID.empty() && !opponentDone_); }
    /// The matchmaking channel is subscribed, so matches can be arranged.
    bool isReady() const { return canQuitOnError; }
    /// A connection has been asked for, and has neither been made ready nor failed.
    bool isConnecting() const { return !channelNameMatchmake.empty() && !canQuitOnError && !failed_; }
    /// The last attempt to connect failed, or the connection was lost.
    bool hasFailed() const { return failed_; }

    // The connection (MultiplayerConnection.cpp).
    /// Resets the session. True when a new connection was started, false when the existing one is kept.
    bool connect();
    void disconnect();
    /// Gives up a search or a match, and tells an agreed opponent. The connection stays.
    void backToLobby();

    // The match (MultiplayerProtocol.cpp).
    void sendMove(int wordIndexBeforeShuffle, const std::vector<Ivec2>& points, bool isFinishingMove);
    void sendEmote(int index);
    void sendQuitMatch();
    /// The board's match has ended: the opponent is owed nothing more, not even a quit.
    void roundOver();

    // Random matches (MultiplayerRandom.cpp).
    void challangeRandom();

    // Friend matches (MultiplayerFriends.cpp).
    /// Registers the social friends, so that their status is reported.
    void addFriends();
    void challangeFriends();
    void friendChallange(const SlimUser& buddy);
    void friendChallangeRespond(const SlimUser& buddy, bool accept);

private:
    /// Heartbeat steps between two status updates.
    static constexpr int kCallsBetweenHeartbeats = 3;

    static engine::DateTime nowUniversal();
    /// The match that the board is playing now, or null.
    static Puzzle* liveRound();

    void onUpdate() override;
    void onDiagnostic(ChatDiagnostic level, const std::string& text) override;
    void OnDisconnected() override;
    void onConnected() override;
    void onStateChanged(ChatState state) override;
    void onChannelMessages(const std::string& channel, const std::vector<std::string>& senders,
                           const std::vector<std::string>& messages) override;
    void OnPrivateMessage(const std::string& sender, const std::string& message, const std::string& channel) override;
    void onSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override;
    void OnStatusUpdate(const std::string& user, int status, bool hasMessage, const std::string& message) override;

    void setState(MPState state);
    Routine corConnect();
    void openChat(const std::string& ticket);
    void disconnectChat();
    void heartbeat();
    Routine corLeave();

    void sendCode(const std::string& target, ChatCode code, std::string_view data = {});
    void sendMsgPrivate(const std::string& target, const CodedChatMessage& message);
    void sendMsgChannel(const std::string& text);
    void sendSpecUser();
    void sendSpecGame();
    void act(MatchAction action, const std::string& sender, const CodedChatMessage& message);
    void engage(const std::string& peer);
    /// The two halves of the handshake: the side that invited makes the set-up, the side that accepted waits for it.
    Routine corRandomOtherAccepted();
    Routine corRandomLocalAccept();
    /// The match begins with the set-up that this side made, or with the one that came from the other.
    void onLocalGameSpec(const GameSpec& spec);
    void onRemoteGameSpec(const GameSpec& spec);
    void startMatch(const GameSpec& spec, bool hosting);
    void recvSpecUser(std::string_view text);
    void onRemoteMoveSpec(const MoveSpec& move);
    static void recvEmote(int index);
    void otherJoined() const;
    void applyHeldMoves();
    /// The match can no longer be played out: this side's link is gone, or the opponent is.
    void cutOff(MatchEnd why);

    Routine corMatchmake(float seconds);
    void mmSendLower();
    void mmLeave();
    void acceptInvitation(const std::string& inviter);
    void invitationAccepted(const std::string& invited);

    void botSpawn();
    void botInterrupt();
    Routine corBot(float firstWait);
    static bool botFindWord();

    SlimUser* friendById(std::string_view id) const;
    void markFriendsOffline();
    void challengeAnswered(const std::string& sender, ChatCode answer);
    Routine corFriendOtherChallanged(std::string sender);
    Routine corFriendLocalAccept();
    Routine corFriendOtherAccept();
    Routine corShowFriendMatch(bool withOpponent);

    std::unique_ptr<ChatClient> chat;
    /// Owns the request for the relay's ticket.
    engine::Lifetime connecting_;
    bool failed_ = false;
    std::string channelNameMatchmake;
    std::string localAuthID;
    std::string otherAuthID;
    MPState mpState = MPState::lobby;
    bool playingAgainstFriend = false;
    bool canPing = false;
    bool canQuitOnError = false;
    float lastPing = 0;
    int pingCounter = kCallsBetweenHeartbeats;
    bool lastPingCode = false;

    GameSpec gameSpec;
    Matchmaker matchmaker_;
    BusyAnswers busyAnswers_;
    /// The opponent's board may open a moment before ours; what is done there meanwhile waits here.
    std::vector<MoveSpec> heldMoves_;
    /// How the match ends once its board is on top: the opponent quit, or the match was cut off.
    std::optional<MatchEnd> heldEnd_;
    bool hostsMatch_ = false;
    /// The opponent has said that it takes no more moves, so none of its claims is still on the way.
    bool opponentDone_ = false;
    /// The relay has reported the opponent online, so that a report of it offline means that it is gone.
    bool opponentOnline_ = false;

    std::shared_ptr<std::vector<SlimUser>> friendList;
    /// Friends who were challenged and have not answered. Only their acceptance starts a match.
    std::set<std::string> challenged_;
    /// Players whose challenge is still to be shown in the friends dialog.
    std::set<std::string> challengers_;
};
