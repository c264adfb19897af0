// The relay's rules, apart from any socket: who is connected, what each may do, and who hears of it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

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
    static constexpr double kHelloSeconds = 10;

    Hub(Transport& transport, std::string secret);

    void onConnect(ClientId id, std::uint32_t wireVersion);
    void onPacket(ClientId id, std::string_view bytes);
    void onDisconnect(ClientId id);

    /// Does a short share of the work that can wait. True while there is more.
    bool update();

private:
    struct Client {
        ClientId id = 0;
        std::string userId;  ///< Empty until the ticket is accepted.
        std::string realm;
        std::int32_t status = chat::kOffline;
        std::set<std::string> channels;
        std::set<std::string> friends;
        double connectedAt = 0;
        double credit = kMaxCredit;
        double creditAt = 0;
    };

    bool spend(Client& client, double cost);
    void handle(Client& client, const chat::Hello& request);
    void handle(Client& client, const chat::SetStatus& request);
    void handle(Client& client, const chat::Subscribe& request);
    void handle(Client& client, const chat::Publish& request);
    void handle(Client& client, const chat::SendPrivate& request);
    void handle(Client& client, const chat::AddFriends& request);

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
    std::unordered_map<std::string, std::set<ClientId>> watchers_;  ///< By the user whose status they follow.
    std::map<ClientId, chat::CloseReason> marked_;
    double nextHelloCheck_ = 0;
};

}  // namespace relay
