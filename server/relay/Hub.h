// The relay's rules, apart from any socket: who is connected, what each may do, and who hears of it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "relay/Channels.h"
#include "relay/Transport.h"

namespace relay {

/// A client that breaks a rule is closed with the reason, so that it never believes a lost message was sent.
class Hub {
public:
    /// Every request spends credit, and those that make work for many spend more.
    static constexpr double kMaxCredit = 200;
    static constexpr double kCreditPerSecond = 20;
    static constexpr std::size_t kMaxBacklogBytes = std::size_t{512} * 1024;
    /// A client this far behind on what it was sent gets no channel messages until it catches up.
    static constexpr std::size_t kChannelBacklogBytes = std::size_t{64} * 1024;
    /// A game sends its hello as soon as it is connected.
    static constexpr double kHelloSeconds = 3;
    /// A client that has not answered for this long is gone, and those who watch it hear that it is offline: a game
    /// that was killed or lost its network sends no farewell. The server pings a client once it has heard nothing for
    /// a second, and the game's link answers from a thread of its own however long the game's frames take, so a live
    /// game is never more than a second and a round trip behind. The rest is the spare time of a live game on a loaded
    /// machine, whose link thread may wait its turn, or on a network that loses a few datagrams in a row, each sent
    /// again within a second or so; and an opponent still hears of a killed game well within ten seconds.
    static constexpr double kSilenceSeconds = 5;
    /// Looking for silence walks every client, so it is done only this often.
    static constexpr double kSilenceCheckSeconds = 0.25;
    /// A relay that was itself held up this long (a paused process, a starved machine) has not yet read what came in
    /// meanwhile, so silence is counted again from the moment it went on.
    static constexpr double kHeldUpSeconds = 1;
    /// Connections without a hello yet. The oldest of them makes room for a new one, so that a crowd of them cannot
    /// keep the players with a ticket out.
    static constexpr std::size_t kMaxWaiting = 256;
    /// The matchmaking channel of the game's language, and the player's own.
    static constexpr std::size_t kMaxChannels = 2;
    /// A private message that answers one the client was sent is paid for by the sender of that one, so that strangers
    /// cannot spend a player's credit by asking it things: up to this many answers to each of a few senders.
    static constexpr int kMaxOwedAnswers = 20;
    static constexpr std::size_t kMaxOwedSenders = 32;
    /// What the relay sends in answer to a client's own requests for history and status, counted in bytes: enough
    /// for a full history of the game's records and the status of every friend at each connection. A history takes at
    /// most half of what is left, so that the friends' status still comes after a history of long messages.
    static constexpr double kMaxWorkBytes = 64 * 1024;
    static constexpr double kWorkBytesPerSecond = 2 * 1024;

    Hub(Transport& transport, std::string secret);

    /// What is left of the credit and the work of a client that is gone stays with its address and its user until it
    /// has grown back, so that connecting again does not renew it.
    void onConnect(ClientId id, std::uint32_t wireVersion, Address address);
    void onPacket(ClientId id, std::string_view bytes);
    void onDisconnect(ClientId id);

    /// Does a short share of the work that can wait. True while there is more.
    bool update();

private:
    /// Credit and work, each filling up again with time.
    struct Allowance {
        double credit = kMaxCredit;
        double work = kMaxWorkBytes;
        double at = 0;

        Allowance grown(double now) const;
        bool isFull(double now) const;
        Allowance least(const Allowance& other, double now) const;
    };

    struct Watched {
        std::uint64_t key = 0;
        /// The client's `watchCount` when it was last asked for.
        std::uint64_t since = 0;
    };

    struct Client {
        ClientId id = 0;
        Address address = 0;
        std::string userId;  ///< Empty until the ticket is accepted.
        std::string realm;
        std::int32_t status = chat::kOffline;
        std::set<std::string> channels;
        /// The users whose status it follows, sorted by `keyOf`: at most `chat::kMaxFriends`, the one last asked for
        /// longest ago giving way to a new one. Only these few hundred numbers are kept for each client, so that
        /// watching made-up users costs little.
        std::vector<Watched> watched;
        std::uint64_t watchCount = 0;
        double connectedAt = 0;
        Allowance allowance;
        /// By sender, the messages it sent that this client may answer for free.
        std::unordered_map<std::string, int> owed;
        /// The private message being handled is such an answer, which is owed none in turn: else two could trade
        /// messages for nothing.
        bool isFreeAnswer = false;
    };

    static double costOf(Client& client, const chat::Request& request);
    bool spend(Client& client, double cost);
    /// Takes bytes of work if there are that many left.
    bool work(Client& client, std::size_t bytes);
    void carry(const Client& client);
    void forgetCarried();
    void handle(Client& client, const chat::Hello& request);
    void handle(Client& client, const chat::SetStatus& request);
    void handle(Client& client, const chat::Subscribe& request);
    void handle(Client& client, const chat::Publish& request);
    void handle(Client& client, const chat::SendPrivate& request);
    void handle(Client& client, const chat::AddFriends& request);

    /// Closes the clients that have gone silent.
    void closeSilent(double now);
    bool mayJoin(const Client& client, const std::string& channel) const;
    static std::uint64_t keyOf(std::string_view userId);
    static void watch(Client& client, const std::vector<std::uint64_t>& keys);
    static bool watches(const Client& client, std::uint64_t key);
    const Client* findUser(const std::string& userId, const std::string& realm) const;
    void send(ClientId id, const chat::Event& event);
    /// Only marks the client: it may be in a list that is being walked. `closeMarked` does the rest.
    void markToClose(ClientId id, chat::CloseReason reason) { marked_.try_emplace(id, reason); }
    void closeMarked();
    void close(ClientId id, chat::CloseReason reason);
    void forget(ClientId id);

    Transport& transport_;
    std::string secret_;
    Channels channels_;
    std::unordered_map<ClientId, Client> clients_;
    std::unordered_map<std::string, ClientId> users_;
    /// By connected user, the clients that may follow its status: checked against their `watched` when it is told.
    std::unordered_map<std::string, std::vector<ClientId>> watchers_;
    std::map<ClientId, chat::CloseReason> marked_;
    /// Clients as they connected, with the time. Those that have said hello since, or are gone, are skipped.
    std::deque<std::pair<ClientId, double>> waiting_;
    std::size_t waitingCount_ = 0;
    std::unordered_map<std::string, Allowance> carriedByUser_;
    std::unordered_map<Address, Allowance> carriedByAddress_;
    double carriedCheckedAt_ = 0;
    double updatedAt_ = 0;
    double awakeSince_ = 0;
    double silenceCheckedAt_ = 0;
};

}  // namespace relay
