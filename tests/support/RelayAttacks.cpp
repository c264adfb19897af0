#include "support/RelayAttacks.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "multiplayer/chat/ChatWire.h"
#include "multiplayer/chat/Enet.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The loopback address with this number, from 127.0.2.0 on, clear of those that the tests connect from.
sockaddr_in loopback(int number, std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl((127U << 24) + (2U << 8) + static_cast<std::uint32_t>(number));
    return address;
}

class HalfOpen final : public RelayAttack {
public:
    HalfOpen(const RelayTarget& relay, int addresses, int peers, double seconds) {
        relay_.sin_family = AF_INET;
        relay_.sin_port = htons(relay.port);
        relay_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int a = 0; a < addresses; ++a) {
            const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            const sockaddr_in own = loopback(a + 1, 0);
            if (socket < 0) continue;
            if (bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0) {
                sockets_.push_back(socket);
            } else {
                ::close(socket);
            }
        }
        start(seconds, [this, peers] {
            for (const int socket : sockets_) {
                for (int i = 0; i < peers; ++i) knock(socket);
            }
            for (int wait = 0; wait < 20 && !stopping(); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return true;
        });
    }
    ~HalfOpen() override {
        stopThread();
        for (const int socket : sockets_) ::close(socket);
    }

private:
    /// A connection request as ENet's sends it, with a new connection id each time; its answer is never taken up.
    void knock(int socket) {
        struct ENET_PACKED Datagram {
            ENetProtocolHeader header;
            ENetProtocolConnect connect;
        } datagram{};
        datagram.header.peerID = htons(static_cast<std::uint16_t>(ENET_PROTOCOL_MAXIMUM_PEER_ID) |
                                       static_cast<std::uint16_t>(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME));
        datagram.header.sentTime = htons(static_cast<std::uint16_t>(random_()));
        ENetProtocolConnect& connect = datagram.connect;
        connect.header.command = static_cast<enet_uint8>(ENET_PROTOCOL_COMMAND_CONNECT) |
                                 static_cast<enet_uint8>(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE);
        connect.header.channelID = 0xFF;
        connect.header.reliableSequenceNumber = htons(1);
        connect.outgoingPeerID = htons(0);
        connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
        connect.mtu = htonl(ENET_HOST_DEFAULT_MTU);
        connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
        connect.channelCount = htonl(1);
        connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
        connect.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
        connect.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
        connect.connectID = static_cast<enet_uint32>(random_());
        connect.data = htonl(chat::kWireVersion);
        sendto(socket, &datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&relay_), sizeof relay_);
    }

    sockaddr_in relay_{};
    std::vector<int> sockets_;
    std::mt19937 random_{7};
};

}  // namespace

RelayAttack::~RelayAttack() {
    stopThread();
}

void RelayAttack::stopThread() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

void RelayAttack::start(double seconds, std::function<bool()> body) {
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    thread_ = std::thread([this, end, body = std::move(body)] {
        while (!stopping_ && Clock::now() < end && body()) {
        }
    });
}

std::unique_ptr<RelayAttack> RelayAttack::halfOpen(const RelayTarget& relay, int addresses, int peers, double seconds) {
    return std::make_unique<HalfOpen>(relay, addresses, peers, seconds);
}
