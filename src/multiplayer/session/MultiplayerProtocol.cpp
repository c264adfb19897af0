// What the session sends to its opponent, and what it does with each message that arrives.
#include <algorithm>

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/look/Colors.h"
#include "core/records/FatUser.h"
#include "core/util/BLOB.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "engine/scene/Scene.h"
#include "multiplayer/BoardMultiplayer.h"
#include "multiplayer/Multiplayer.h"
#include "multiplayer/chat/ChatClient.h"
#include "multiplayer/protocol/UserSpec.h"
#include "multiplayer/screens/MultiplayerScreen.h"
#include "multiplayer/screens/PopupWaiting.h"
#include "puzzle/Puzzle.h"

namespace {

constexpr float kLeaderStepSeconds = 1;
constexpr float kFollowerWaitSeconds = 2;
/// More than any grid has words.
constexpr std::size_t kMaxHeldMoves = 100;
/// The round adds experience to the opponent's profile, so a peer's figures have to be ones that a player can have.
constexpr std::uint32_t kMaxOpponentLevel = 9999;

/// The match header, while the board is on top.
BoardMultiplayer* shownHeader() {
    const Board& board = *MonoBehave::hierarchy().board;
    return board.isFrameTop() ? board.bs.multiplayer : nullptr;
}

}  // namespace

Puzzle* Multiplayer::liveRound() {
    const Board& board = *hierarchy().board;
    Puzzle* round = board.puzzle.get();
    return board.isFrameTop() && round && round->isMultiplayer() && round->takesRemoteMoves() ? round : nullptr;
}

void Multiplayer::sendCode(const std::string& target, ChatCode code, std::string_view data) {
    if (bot || target.empty()) return;
    sendMsgPrivate(target, {.code = code, .data = std::string(data)});
}

void Multiplayer::sendMsgPrivate(const std::string& target, const CodedChatMessage& message) {
    const auto code = static_cast<int>(message.code);
    Util::debug("to {0}: code {1} in state {2}", target, code, static_cast<int>(mpState));
    if (!chat || !chat->sendPrivateMessage(target, encodeChatCode(message.code, message.data))) {
        Util::warn("code {0} to {1} was not sent", code, target);
    }
}

void Multiplayer::sendMsgChannel(const std::string& text) {
    Util::debug("to {0}: a record in state {1}", channelNameMatchmake, static_cast<int>(mpState));
    if (!chat || !chat->publish(channelNameMatchmake, text)) {
        Util::warn("a record for {0} was not sent", channelNameMatchmake);
    }
}

void Multiplayer::sendEmote(int index) {
    sendCode(otherAuthID, ChatCode::emote, std::to_string(index));
}

void Multiplayer::sendQuitMatch() {
    sendCode(otherAuthID, ChatCode::quit);
    // The board takes a moment to go, in which nothing may end the round that was given up.
    if (bot) bot->stop();
    setState(MPState::idle);
}

void Multiplayer::roundOver() {
    if (mpState == MPState::playing) setState(MPState::idle);
}

void Multiplayer::sendMove(int wordIndexBeforeShuffle, const std::vector<Ivec2>& points, bool isFinishingMove) {
    if (bot || points.empty()) return;
    const MoveSpec move{points.front(), points.back(), wordIndexBeforeShuffle,
                        isFinishingMove ? MoveSpec::flagFinishingMove : 0};
    sendCode(otherAuthID, ChatCode::specMove, move.toStr());
    // The guest still takes the host's claims that crossed this one.
    if (isFinishingMove && hostsMatch_) setState(MPState::idle);
}

void Multiplayer::sendSpecUser() {
    sendCode(otherAuthID, ChatCode::specUser, UserSpec::fromSlim(*main().me).toStr());
}

void Multiplayer::sendSpecGame() {
    onLocalGameSpec(GameSpec::forMatch(BLOB::randomSeed()));
    sendCode(otherAuthID, ChatCode::specGame, gameSpec.toStr());
}

void Multiplayer::engage(const std::string& peer) {
    otherAuthID = peer;
    opponentOnline_ = false;
    setState(MPState::engaged);
    // The relay then reports the opponent's status now and whenever it changes, so that a game that is killed or
    // loses its network is noticed when the relay drops it.
    if (chat) chat->addFriends({peer});
}

void Multiplayer::cutOff(MatchEnd why) {
    // A quit that came first, and waits for the board, says more.
    if (bot || heldEnd_) return;
    if (mpState == MPState::engaged || (mpState == MPState::playing && hierarchy().multiplayerScreen->isFrameTop())) {
        // The board has not come yet: the match never began, and there is nobody to tell.
        Util::log("the match was cut off before it began");
        setState(MPState::lobby);
        backToLobby();
        return hierarchy().multiplayerScreen->opponentCancelled();
    }
    if (mpState != MPState::playing) return;
    Util::warn(why == MatchEnd::connectionLost ? "the connection was lost during the match"
                                               : "the opponent vanished from the relay during the match");
    heldEnd_ = why;
    applyHeldMoves();
}

Routine Multiplayer::corRandomOtherAccepted() {
    co_await engine::seconds(kLeaderStepSeconds);
    sendSpecUser();
    co_await engine::seconds(kLeaderStepSeconds);
    // A peer that sent a set-up out of turn has started the match already.
    if (mpState == MPState::engaged) sendSpecGame();
}

Routine Multiplayer::corRandomLocalAccept() {
    co_await engine::seconds(kFollowerWaitSeconds);
    sendSpecUser();
}

void Multiplayer::onLocalGameSpec(const GameSpec& spec) {
    startMatch(spec, true);
}

void Multiplayer::onRemoteGameSpec(const GameSpec& spec) {
    startMatch(spec, false);
}

void Multiplayer::startMatch(const GameSpec& spec, bool hosting) {
    gameSpec = spec;
    hostsMatch_ = hosting;
    Util::log("match with seed {0}", gameSpec.puzzleGenSeed);
    opponentDone_ = false;
    setState(MPState::playing);
    if (delGameSpec) delGameSpec(gameSpec);
}

void Multiplayer::OnPrivateMessage(const std::string& sender, const std::string& message,
                                   const std::string& /*channel*/) {
    const std::optional<CodedChatMessage> coded = decodeChatCode(message);
    if (!coded) return;
    Util::debug("from {0}: code {1} in state {2}", sender, static_cast<int>(coded->code), static_cast<int>(mpState));
    if (sender == localAuthID || bot) return;
    hierarchy().busyIndicator().hideChecked();

    const std::string language = Ext::languageCode();
    const MatchFacts facts{.state = mpState,
                           .language = language,
                           .otherAuthID = otherAuthID,
                           .mmLower = matchmaker_.mmLower(),
                           .senderWasChallenged = challenged_.contains(sender)};
    act(dispatchMessage(facts, sender, *coded), sender, *coded);
}

void Multiplayer::act(MatchAction action, const std::string& sender, const CodedChatMessage& message) {
    switch (action) {
        case MatchAction::ignore: return;
        case MatchAction::answerBusy:
            if (!busyAnswers_.mayAnswer(sender, engine::gameTime())) return;
            return sendCode(sender, ChatCode::busy);
        case MatchAction::answerLanguageMismatch: return sendCode(sender, ChatCode::languageMismatch);
        case MatchAction::answerInvitationRejected: return sendCode(sender, ChatCode::randomMatchRejected);
        case MatchAction::acceptInvitation: return acceptInvitation(sender);
        case MatchAction::invitationAccepted: return invitationAccepted(sender);
        case MatchAction::invitationDeclined: return matchmaker_.onDeclined(sender, nowUniversal());
        case MatchAction::challengedBy: start(corFriendOtherChallanged(sender)); return;
        case MatchAction::challengeAccepted:
        case MatchAction::showChallengeResponse: return challengeAnswered(sender, message.code);
        case MatchAction::takeUser: return recvSpecUser(message.data);
        case MatchAction::takeGame: {
            GameSpec spec;
            if (!spec.fromStr(message.data)) return Util::warn("a set-up of an unknown difficulty was dropped");
            return onRemoteGameSpec(spec);
        }
        case MatchAction::takeMove: {
            MoveSpec move;
            move.fromStr(message.data);
            return onRemoteMoveSpec(move);
        }
        case MatchAction::takeEmote:
            if (const auto index = decodeEmote(message.data, static_cast<int>(hierarchy().colors->emotes.size()))) {
                recvEmote(*index);
            }
            return;
        case MatchAction::opponentQuit: heldEnd_ = MatchEnd::opponentQuit; return applyHeldMoves();
        case MatchAction::opponentDone: opponentDone_ = true; return applyHeldMoves();
        case MatchAction::opponentCancelled:
            Util::log("the opponent left before the match began");
            setState(MPState::lobby);
            backToLobby();
            return hierarchy().multiplayerScreen->opponentCancelled();
    }
}

void Multiplayer::recvSpecUser(std::string_view text) {
    const Avatar friendsPicture = otherPlayer.avatar();
    otherPlayer = UserSpec::fromStr(text).toSlim();
    otherPlayer.level(std::min(otherPlayer.level(), kMaxOpponentLevel));
    otherPlayer.xp(std::min(otherPlayer.xp(), otherPlayer.xpMax()));
    if (playingAgainstFriend) otherPlayer.avatar(friendsPicture);
    otherJoined();
}

void Multiplayer::otherJoined() const {
    if (PopupWaiting& waiting = hierarchy().popup->popupWaiting(); waiting.activeSelf()) {
        waiting.setOpponent(otherPlayer);
    }
    if (BoardMultiplayer* header = shownHeader()) header->setOther(&otherPlayer);
}

void Multiplayer::recvEmote(int index) {
    Util::log("the opponent's emote {0}", index);
    if (BoardMultiplayer* header = shownHeader()) header->emoteOther(index);
}

void Multiplayer::onRemoteMoveSpec(const MoveSpec& move) {
    if (heldMoves_.size() == kMaxHeldMoves) return Util::warn("a move too many was dropped");
    heldMoves_.push_back(move);
    applyHeldMoves();
}

void Multiplayer::applyHeldMoves() {
    if (heldMoves_.empty() && !heldEnd_ && !opponentDone_) return;
    Puzzle* round = mpState == MPState::playing ? liveRound() : nullptr;
    if (!round) return;
    for (const MoveSpec& move : std::exchange(heldMoves_, {})) {
        round->onRemoteMove(move.word, move.p0, move.p1);
        if (!move.isFinishingMove()) continue;
        // The opponent's board is complete, so nothing more comes from it; and it may be waiting to hear the same.
        opponentDone_ = true;
        sendCode(otherAuthID, ChatCode::busy);
        setState(MPState::idle);
    }
    // The opponent's last move may have ended the round.
    round = liveRound();
    if (!round) return;
    if (const std::optional<MatchEnd> end = std::exchange(heldEnd_, std::nullopt)) {
        setState(MPState::idle);
        if (*end != MatchEnd::opponentQuit) return round->endCutOff(*end);
        return round->awaitsSettlement() ? round->settle() : round->endByOpponentQuit();
    }
    if (!opponentDone_) return;
    if (round->awaitsSettlement()) return round->settle();
    // Busy while the match is on comes only from a side that is no longer in it (an earlier version that left says
    // nothing else), so nobody is there to play against.
    Util::warn("the opponent answered busy during the match and so has left it");
    setState(MPState::idle);
    round->endByOpponentQuit();
}
