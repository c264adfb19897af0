/*
 * Maps a private message to one MatchAction, with a separate function for each kind of session
 * state. These functions only read the facts they are given and change nothing. Codes that do not
 * fit the state mostly get a busy answer. BusyAnswers holds the only lasting state here, the
 * recent busy answers, and limits how many go out.
 */
#include "multiplayer/protocol/MatchDispatch.h"

#include <algorithm>

namespace {

using enum MatchAction;

/// Busy itself is never answered, or two sessions would trade it for ever.
MatchAction outOfTurn(ChatCode code) {
    return code == ChatCode::busy ? ignore : answerBusy;
}

MatchAction inLobby(const MatchFacts& facts, const CodedChatMessage& message) {
    if (message.code != ChatCode::challange) return outOfTurn(message.code);
    // A challenge carries the challenger's language code, which must match exactly.
    return message.data == facts.language ? challengedBy : answerLanguageMismatch;
}

MatchAction inRandomSearch(const MatchFacts& facts, std::string_view sender, ChatCode code) {
    const bool inviting = !facts.mmLower.empty();
    const bool fromInvited = inviting && sender == facts.mmLower;
    switch (code) {
        case ChatCode::busy:
        // Only the candidate invited now can decline; a late refusal from an earlier one must not
        // end the current invitation.
        case ChatCode::randomMatchRejected: return fromInvited ? invitationDeclined : ignore;
        case ChatCode::randomMatch: return inviting ? answerInvitationRejected : acceptInvitation;
        case ChatCode::randomMatchAccepted: return fromInvited ? invitationAccepted : answerBusy;
        default: return answerBusy;
    }
}

MatchAction inFriendSearch(const MatchFacts& facts, const CodedChatMessage& message) {
    switch (message.code) {
        case ChatCode::challangeAccepted: return facts.senderWasChallenged ? challengeAccepted : answerBusy;
        case ChatCode::busy:
        case ChatCode::languageMismatch:
        case ChatCode::challangeRejected: return showChallengeResponse;
        // Waiting for a friend's answer does not block other friends: their challenges are treated
        // as in the lobby.
        default: return inLobby(facts, message);
    }
}

MatchAction inMatch(const MatchFacts& facts, std::string_view sender, ChatCode code) {
    // Turn is checked before sender. A stranger's move gets a busy answer during set-up, when no
    // move is due, but is ignored while playing.
    const auto takenIf = [&](bool inTurn, MatchAction action) {
        if (!inTurn) return answerBusy;
        return sender == facts.otherAuthID ? action : ignore;
    };
    const bool playing = facts.state == MPState::playing;
    switch (code) {
        // A busy answer is never answered, and comes after every move that the opponent sent before it.
        case ChatCode::busy: return playing && sender == facts.otherAuthID ? opponentDone : ignore;
        case ChatCode::specUser: return takenIf(true, takeUser);
        // Taken only before play starts, so a second set-up cannot replace the puzzle in mid-game.
        case ChatCode::specGame: return takenIf(!playing, takeGame);
        case ChatCode::specMove: return takenIf(playing, takeMove);
        case ChatCode::emote: return takenIf(playing, takeEmote);
        case ChatCode::quit: return takenIf(true, playing ? opponentQuit : opponentCancelled);
        default: return outOfTurn(code);
    }
}

}  // namespace

MatchAction dispatchMessage(const MatchFacts& facts, std::string_view sender, const CodedChatMessage& message) {
    switch (facts.state) {
        case MPState::lobby: return inLobby(facts, message);
        case MPState::mmRandom: return inRandomSearch(facts, sender, message.code);
        case MPState::mmFriend: return inFriendSearch(facts, message);
        case MPState::engaged:
        case MPState::playing: return inMatch(facts, sender, message.code);
        case MPState::idle: break;
    }
    return outOfTurn(message.code);
}

bool BusyAnswers::mayAnswer(std::string_view sender, double now) {
    // An entry later than now means that the clock was set back; kept, it would silence the sender
    // until the clock caught up.
    std::erase_if(answered_, [&](const auto& each) { return now - each.second >= kSeconds || now < each.second; });
    const bool heard =
        std::any_of(answered_.begin(), answered_.end(), [&](const auto& each) { return each.first == sender; });
    // A refusal does not renew the time: a sender answered at second 10 is refused at 12 and
    // answered again at 13.
    if (heard || answered_.size() >= kSenders) return false;
    answered_.emplace_back(sender, now);
    return true;
}
