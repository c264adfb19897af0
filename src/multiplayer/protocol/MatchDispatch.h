// Decides what an incoming private message means in each state of the session. The session carries it out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "multiplayer/protocol/ChatCode.h"

enum class MPState { lobby = 0, mmRandom = 1, mmFriend = 2, engaged = 3, playing = 4, idle = 5 };

enum class MatchAction {
    ignore,
    answerBusy,
    answerLanguageMismatch,
    // Random matches.
    answerInvitationRejected,
    acceptInvitation,
    invitationAccepted,
    invitationDeclined,
    // Friend matches.
    challengedBy,
    challengeAccepted,
    showChallengeResponse,
    // From the opponent.
    takeUser,
    takeGame,
    takeMove,
    takeEmote,
    opponentQuit,
    /// The opponent gave up before the set-up arrived.
    opponentCancelled,
    /// The opponent takes no more moves: whatever it claimed has arrived.
    opponentDone,
};

/// What the session knows when the message arrives.
struct MatchFacts {
    MPState state = MPState::lobby;
    /// The code of the interface language.
    std::string_view language;
    /// The opponent's chat id.
    std::string_view otherAuthID;
    /// The candidate invited to a random match, or empty.
    std::string_view mmLower;
    /// The sender is a friend whom the local player challenged and who has not answered yet.
    bool senderWasChallenged = false;
};

/// Not for messages from the local player or during a bot match: those are dropped first.
MatchAction dispatchMessage(const MatchFacts& facts, std::string_view sender, const CodedChatMessage& message);

/// Which busy answers go out. Anyone who reads the matchmaking channel can send a player messages out of turn, and an
/// answer to every one would spend the player's own allowance at the relay: so each sender hears busy at most once in
/// `kSeconds`, and no more than `kSenders` senders in that time.
class BusyAnswers {
public:
    static constexpr double kSeconds = 3;
    static constexpr std::size_t kSenders = 3;

    /// Whether to answer the sender now; if so, the answer is counted.
    bool mayAnswer(std::string_view sender, double now);

private:
    /// The senders answered in the last `kSeconds`, with the time.
    std::vector<std::pair<std::string, double>> answered_;
};
