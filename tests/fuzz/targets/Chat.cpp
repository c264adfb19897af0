// What other players send: the messages of a match, and the packets between client and relay.
#include <set>

#include "core/records/SlimUser.h"
#include "engine/base/Utf8.h"
#include "fuzz/Target.h"
#include "multiplayer/protocol/GameSpec.h"
#include "multiplayer/protocol/MatchDispatch.h"
#include "multiplayer/protocol/Matchmaker.h"
#include "multiplayer/protocol/MatchmakingRecord.h"
#include "multiplayer/protocol/MoveSpec.h"
#include "multiplayer/protocol/UserSpec.h"
#include "puzzle/rules/PuzzleMode.h"
#include "relay/Hub.h"
#include "relay/Ticket.h"
#include "support/TestPlatform.h"

namespace fuzz {
namespace {

class ChatMessage : public Target {
    bool run(std::string_view input) override {
        // Comes before decoding, so that text which is no coded message is tried here too.
        readAsChannelMessage(input);
        const std::optional<CodedChatMessage> message = decodeChatCode(input);
        if (!message) return false;
        dispatchFromStranger(*message);
        readPayload(message->data);
        // Leans on the order of ChatCode: a later code makes the input unsound, but only after the
        // checks above have run on it.
        return message->code <= ChatCode::randomCandidateNoLonger;
    }

    static void readAsChannelMessage(std::string_view text) {
        const engine::DateTime now(2024, 6, 12, 12);
        Matchmaker matchmaker;
        // Ada gets on the list by reading her own join message. The input then comes from Bob at
        // the same moment, so she must still be first, whatever name it claims.
        matchmaker.read("ada", matchmaker.join("ada", now), now);
        matchmaker.read("bob", text, now);
        const std::vector<std::string> listed = matchmaker.mmSorted();
        require(!listed.empty() && listed.front() == "ada", "nobody takes another player off the list");
        // No candidate at all is fine, hence the default. A third name would mean that Bob's
        // message had listed somebody else.
        require(matchmaker.invite(now).value_or("bob") == "bob", "nobody lists another player");
        if (const auto record = decodeMM(text)) encodeMM(record->code, record->id, record->time);
    }

    static void dispatchFromStranger(const CodedChatMessage& message) {
        using enum MPState;
        for (const MPState state : {lobby, mmRandom, mmFriend, engaged, playing, idle}) {
            const MatchAction action = dispatchMessage({state, "en", "bob", "bob"}, "eve", message);
            // Leans on the order of MatchAction: whatever stands from takeUser on is reserved for
            // the opponent, here Bob. A new action has to be added on the right side of it.
            require(action < MatchAction::takeUser, "only the opponent acts in a match");
        }
    }

    // The same data goes to every payload reader, whichever code the message has.
    static void readPayload(std::string_view data) {
        const UserSpec user = UserSpec::fromStr(data);
        require(engine::utf8::isValid(user.name) && engine::utf8::isValid(user.id), "a profile's texts are UTF-8");
        require(user.facebookId.find_first_of("/?#%") == std::string::npos, "a social id is fit for a path");
        // Compares two written forms, not the input, which may be worded differently and still be
        // read.
        require(UserSpec::fromStr(user.toStr()).toStr() == user.toStr(), "a profile reads back as it was written");
        SlimUser opponent = user.toSlim();
        opponent.addXP(kXpOfAMatch, true);
        require(opponent.xpNormalized() >= 0 && opponent.xpNormalized() <= 1, "the opponent's level bar is sound");

        GameSpec game;
        if (game.fromStr(data)) require(enumFromInt<Difficulty>(game.difficulty).has_value(), "the difficulty exists");
        MoveSpec move;
        // The result is ignored on purpose: even after a refusal, the move must be left in a state
        // that can be written and read back.
        move.fromStr(data);
        MoveSpec again;
        again.fromStr(move.toStr());
        require(again.toStr() == move.toStr(), "a move reads back as it was written");
        const int emote = decodeEmote(data, kEmotes).value_or(0);
        require(emote >= 0 && emote < kEmotes, "an emote is in the list");
    }

    static constexpr std::uint32_t kXpOfAMatch = 100;
    static constexpr int kEmotes = 8;
    TestPlatform platform_;
};

/// The input is packets with `kBetweenPackets` between them. Ada and Bob send them in turn; Eve, who has no ticket,
/// sends each too.
class RelayPackets : public Target, relay::Transport {
    // Ada is 0 and Bob 1, so `turn % 2` picks one of them and never Eve, who is 2.
    enum : relay::ClientId { kAda, kBob, kEve };
    static constexpr std::string_view kBetweenPackets = "\n--\n";

    bool run(std::string_view input) override {
        // The hub is new in each run but this set is not, so the closings of the last input have
        // to go.
        closed_.clear();
        relay::Hub hub(*this, secret_);
        signIn(hub, kAda, "ada");
        signIn(hub, kBob, "bob");
        bool sound = true;
        for (relay::ClientId turn = 0; !input.empty(); ++turn) {
            const std::string_view packet = input.substr(0, input.find(kBetweenPackets));
            // From "A\n--\nB" the packet is "A", and 1 + 4 bytes go, which leaves "B". The last
            // packet has no separator after it, and the minimum keeps the cut within the input.
            input.remove_prefix(std::min(input.size(), packet.size() + kBetweenPackets.size()));
            // decodes() stands first because `&&` would otherwise skip its checks once a packet
            // had been refused.
            sound = decodes(packet) && sound;
            if (!closed_.contains(turn % 2)) hub.onPacket(turn % 2, packet);
            // Eve connects anew for each packet. Her last closing is forgotten first, or it would
            // satisfy the check below by itself.
            closed_.erase(kEve);
            hub.onConnect(kEve, chat::kWireVersion, 0);
            hub.onPacket(kEve, packet);
            // Goes on until update() returns false, so that what the packets set off has happened
            // before the check.
            while (hub.update()) {
            }
            require(closed_.contains(kEve), "a client without a ticket is closed");
        }
        return sound;
    }

    void signIn(relay::Hub& hub, relay::ClientId client, const std::string& name) const {
        hub.onConnect(client, chat::kWireVersion, 0);
        // The clock below stands at 0 and the ticket runs until 1, so it cannot run out during a
        // run.
        const std::string ticket = relay::signTicket(secret_, name, unixSeconds() + 1);
        hub.onPacket(client, chat::encodeRequest(chat::Hello{"realm", name, ticket}));
    }

    // Tries the packet as a request and as an event. Whatever decodes must encode to the very same
    // bytes, so a second spelling of the same content is a finding.
    static bool decodes(std::string_view packet) {
        const auto request = chat::decodeRequest(packet);
        const auto event = chat::decodeEvent(packet);
        require(!request || chat::encodeRequest(*request) == packet, "a request has one form");
        require(!event || chat::encodeEvent(*event) == packet, "an event has one form");
        return request || event;
    }

    // The hub calls back here, which checks each packet as it goes out: its receiver must still be
    // connected, and must be able to decode it.
    void send(relay::ClientId client, std::string_view packet) override {
        require(client != kEve && !closed_.contains(client), "only those who are signed in hear anything");
        require(chat::decodeEvent(packet).has_value(), "clients can read what the relay sends");
    }
    void close(relay::ClientId client, chat::CloseReason /*reason*/) override { closed_.insert(client); }
    void drop(relay::ClientId client, chat::CloseReason /*reason*/) override { closed_.insert(client); }
    // No backlog, no silence and clocks that stand still: the hub sees nothing but the packets,
    // and an input gives the same run each time.
    std::size_t backlogBytes(relay::ClientId /*client*/) const override { return 0; }
    double silentSeconds(relay::ClientId /*client*/) const override { return 0; }
    std::int64_t unixSeconds() const override { return 0; }
    double steadySeconds() const override { return 0; }

    const std::string secret_ = std::string(relay::kMinSecretBytes, 's');
    std::set<relay::ClientId> closed_;
};

}  // namespace

std::unique_ptr<Target> chatMessage() {
    return std::make_unique<ChatMessage>();
}

std::unique_ptr<Target> relayPackets() {
    return std::make_unique<RelayPackets>();
}

}  // namespace fuzz
