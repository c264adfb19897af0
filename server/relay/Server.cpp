#include "relay/Server.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include <enet/time.h>

#include "multiplayer/chat/Enet.h"
#include "relay/Hub.h"
#include "relay/Ticket.h"

namespace relay {
namespace {

constexpr std::size_t kMaxClients = ENET_PROTOCOL_MAXIMUM_PEER_ID;
constexpr enet_uint32 kIdleWaitMs = 10;
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;
constexpr double kFarewellSeconds = 1;
constexpr std::size_t kWaitingRequests = 32;
/// A handshake that ENet holds takes a place in its table of peers until it finishes, so an unfinished one may last
/// this long, well below ENet's own time-out, and only so many may be under way: from one address, half of the places
/// that it may have, and in all.
constexpr double kHandshakeSeconds = 4;
constexpr std::size_t kMaxHandshakes = 1024;
constexpr double kHandshakeCheckSeconds = 0.1;
/// A client is pinged once it has been silent for this long, so that a live one is never silent for much longer: the
/// hub takes a client that stays silent for `Hub::kSilenceSeconds` to be gone.
constexpr enet_uint32 kPingMs = 1000;

std::size_t memoryOf(const ENetPacket& packet) {
    return packet.dataLength + sizeof(ENetPacket) + sizeof(ENetOutgoingCommand);
}

chat::HostPtr listenOn(const Server::Options& options) {
    ENetAddress address{ENET_HOST_ANY, options.port};
    chat::HostPtr host;
    if (enet_address_set_host(&address, options.host.c_str()) == 0) {
        // ENet applies one size limit to both directions. Requests above theirs are taken in and refused by the hub,
        // so that the client hears why; ENet would drop them and let the link stall. What a client may have
        // waiting still fits its lawful burst of requests, not the larger size.
        host = chat::createHost(&address, kMaxClients, chat::kMaxEventBytes);
    }
    if (!host) throw std::runtime_error("cannot listen on " + options.host + ':' + std::to_string(options.port));
    host->maximumWaitingData = chat::kMaxRequestBytes * kWaitingRequests;
    host->duplicatePeers = options.maxClientsPerAddress;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
    return host;
}

}  // namespace

class Server::Network final : public Transport {
public:
    explicit Network(const Options& options)
        : host_(listenOn(options)),
          hub_(*this, options.secret),
          handshakesPerAddress_(std::max<std::size_t>(options.maxClientsPerAddress / 2, 1)) {
        host_->intercept = &Network::intercept;
    }

    std::uint16_t port() const { return host_->address.port; }

    /// ENet walks all its peers in every service call, so each call's events are taken in one go.
    void step() {
        const bool busy = hub_.update();
        ENetEvent event{};
        serving = this;
        int result = enet_host_service(host_.get(), &event, busy ? 0 : kIdleWaitMs);
        for (; result > 0; result = enet_host_check_events(host_.get(), &event)) dispatch(event);
        serving = nullptr;
        checkHandshakes();
    }

    /// Waits a moment for the answers, so that a lost farewell is sent again.
    void closeAll() {
        for (ClientId id = 0; id < kMaxClients; ++id) close(id, chat::CloseReason::shutdown);
        const double deadline = steadySeconds() + kFarewellSeconds;
        while (anyClosing() && steadySeconds() < deadline) {
            ENetEvent event{};
            enet_host_service(host_.get(), &event, kIdleWaitMs);
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }

    void send(ClientId client, std::string_view bytes) override {
        ENetPacket* packet = chat::sendReliably(&host_->peers[client], bytes);
        if (packet == nullptr) return;
        backlogs_[client] += memoryOf(*packet);
        packet->userData = &backlogs_[client];
        packet->freeCallback = [](ENetPacket* done) { *static_cast<std::size_t*>(done->userData) -= memoryOf(*done); };
    }

    void close(ClientId client, chat::CloseReason reason) override {
        enet_peer_disconnect(&host_->peers[client], static_cast<enet_uint32>(reason));
    }

    void drop(ClientId client, chat::CloseReason reason) override {
        enet_peer_disconnect_now(&host_->peers[client], static_cast<enet_uint32>(reason));
    }

    std::size_t backlogBytes(ClientId client) const override { return backlogs_[client]; }

    /// ENet notes when it last had an acknowledgement from the peer, which a live one sends for every ping.
    double silentSeconds(ClientId client) const override {
        constexpr double kMsPerSecond = 1000;
        return ENET_TIME_DIFFERENCE(enet_time_get(), host_->peers[client].lastReceiveTime) / kMsPerSecond;
    }

    std::int64_t unixSeconds() const override {
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    }

    double steadySeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

private:
    /// ENet calls it for every datagram that arrives, before it reads it; it is then serving this network.
    static int intercept(ENetHost* host, ENetEvent* /*event*/) {
        return serving != nullptr && !serving->admits(*host) ? 1 : 0;
    }

    /// Whether ENet may read the datagram: a request for a new connection only while there is room for its handshake.
    bool admits(const ENetHost& host) {
        enet_uint16 peerId = 0;
        if (host.receivedDataLength < sizeof peerId) return true;
        std::memcpy(&peerId, host.receivedData, sizeof peerId);
        constexpr enet_uint16 kPeerIdMask = ENET_PROTOCOL_MAXIMUM_PEER_ID;
        // ENet takes nothing but a connection request from a datagram that names no peer.
        if ((ENET_NET_TO_HOST_16(peerId) & kPeerIdMask) != ENET_PROTOCOL_MAXIMUM_PEER_ID) return true;
        std::size_t& fromAddress = handshakesFrom_[host.receivedAddress.host];
        if (fromAddress >= handshakesPerAddress_) return false;
        // The oldest handshake makes room, so that a crowd of them cannot keep out those that would finish.
        while (handshakes_ >= kMaxHandshakes && nextOldest_ < oldest_.size()) {
            const ClientId id = oldest_[nextOldest_++].second;
            ENetPeer& peer = host_->peers[id];
            if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
            --handshakes_;
            --handshakesFrom_[peer.address.host];
            handshakeSince_[id] = 0;
            enet_peer_reset(&peer);
        }
        ++fromAddress;
        ++handshakes_;
        return true;
    }

    /// Counts the handshakes under way, and ends those that have taken too long.
    void checkHandshakes() {
        const double now = steadySeconds();
        if (now - handshakesCheckedAt_ < kHandshakeCheckSeconds) return;
        handshakesCheckedAt_ = now;
        handshakes_ = 0;
        handshakesFrom_.clear();
        oldest_.clear();
        nextOldest_ = 0;
        for (ClientId id = 0; id < kMaxClients; ++id) {
            ENetPeer& peer = host_->peers[id];
            double& since = handshakeSince_[id];
            if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
                since = 0;
                continue;
            }
            if (since == 0) since = now;
            if (now - since > kHandshakeSeconds) {
                since = 0;
                enet_peer_reset(&peer);
                continue;
            }
            ++handshakes_;
            ++handshakesFrom_[peer.address.host];
            oldest_.emplace_back(since, id);
        }
        std::sort(oldest_.begin(), oldest_.end());
    }

    void dispatch(const ENetEvent& event) {
        const ClientId id = event.peer->incomingPeerID;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                chat::setTimeouts(event.peer);
                enet_peer_ping_interval(event.peer, kPingMs);
                hub_.onConnect(id, event.data, event.peer->address.host);
                break;
            case ENET_EVENT_TYPE_RECEIVE: hub_.onPacket(id, chat::takeBytes(event)); break;
            case ENET_EVENT_TYPE_DISCONNECT: hub_.onDisconnect(id); break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }

    bool anyClosing() const {
        return std::any_of(host_->peers, host_->peers + kMaxClients,
                           [](const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTING; });
    }

    static thread_local Network* serving;

    /// Declared before the host, whose packets count themselves off here when it is destroyed.
    std::vector<std::size_t> backlogs_ = std::vector<std::size_t>(kMaxClients);
    chat::HostPtr host_;
    Hub hub_;
    std::size_t handshakesPerAddress_;
    /// For each peer in a handshake, since when; else 0.
    std::vector<double> handshakeSince_ = std::vector<double>(kMaxClients);
    std::size_t handshakes_ = 0;
    std::unordered_map<Address, std::size_t> handshakesFrom_;
    /// The handshakes as last counted, the oldest first, and the next of them to make room.
    std::vector<std::pair<double, ClientId>> oldest_;
    std::size_t nextOldest_ = 0;
    double handshakesCheckedAt_ = 0;
};

thread_local Server::Network* Server::Network::serving = nullptr;

Server::Server(const Options& options) {
    if (options.secret.size() < kMinSecretBytes) {
        throw std::runtime_error("the secret must have at least " + std::to_string(kMinSecretBytes) + " characters");
    }
    network_ = std::make_unique<Network>(options);
}

Server::~Server() = default;

std::uint16_t Server::port() const {
    return network_->port();
}

void Server::run(const std::atomic<bool>& stop) {
    while (!stop) network_->step();
    network_->closeAll();
}

}  // namespace relay
