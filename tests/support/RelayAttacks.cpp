#include "support/RelayAttacks.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "multiplayer/chat/ChatWire.h"
#include "multiplayer/chat/Enet.h"
#include "multiplayer/protocol/ChatCode.h"
#include "multiplayer/protocol/MatchmakingRecord.h"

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

/// Accounts on connections of their own, eight from each loopback address from `firstAddress` on, that sign in as
/// soon as they are connected and again whenever they are dropped.
class Accounts {
public:
    using OnEvent = std::function<void(int account, const chat::Event& event)>;

    Accounts(const RelayTarget& relay, const std::string& prefix, int count, int firstAddress) : ticket_(relay.ticket) {
        relay_.port = relay.port;
        enet_address_set_host_ip(&relay_, "127.0.0.1");
        for (int i = 0; i < count; ++i) ids_.push_back(prefix + std::to_string(i));
        peers_.resize(ids_.size());
        ready_.resize(ids_.size());
        for (int a = 0; a * kPerAddress < count; ++a) {
            const sockaddr_in own = loopback(firstAddress + a, 0);
            ENetAddress address{own.sin_addr.s_addr, 0};
            hosts_.push_back(chat::createHost(&address, kPerAddress, chat::kMaxEventBytes));
        }
        for (int i = 0; i < count; ++i) call(i);
    }

    const std::string& id(int account) const { return ids_[static_cast<std::size_t>(account)]; }
    int size() const { return static_cast<int>(ids_.size()); }
    bool ready(int account) const { return ready_[static_cast<std::size_t>(account)]; }
    void send(int account, const chat::Request& request) {
        if (ready(account)) chat::sendReliably(peers_[static_cast<std::size_t>(account)], chat::encodeRequest(request));
    }
    void flush() {
        for (const chat::HostPtr& host : hosts_) enet_host_flush(host.get());
    }

    /// Hands every event to `onEvent`; `onReady` runs when an account is signed in.
    void service(const std::function<void(int)>& onReady, const OnEvent& onEvent = {}) {
        for (const chat::HostPtr& host : hosts_) {
            if (!host) continue;
            ENetEvent event{};
            for (int result = enet_host_service(host.get(), &event, 0); result > 0;
                 result = enet_host_check_events(host.get(), &event)) {
                const auto account = static_cast<int>(reinterpret_cast<std::uintptr_t>(event.peer->data));
                const auto index = static_cast<std::size_t>(account);
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    chat::sendReliably(event.peer, chat::encodeRequest(chat::Hello{"EU/lumigrid/1.0", id(account),
                                                                                   ticket_(id(account))}));
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    const std::optional<chat::Event> decoded = chat::decodeEvent(chat::takeBytes(event));
                    if (!decoded) continue;
                    if (std::holds_alternative<chat::Welcome>(*decoded)) {
                        ready_[index] = true;
                        onReady(account);
                    } else if (onEvent) {
                        onEvent(account, *decoded);
                    }
                } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    ready_[index] = false;
                    call(account);
                }
            }
        }
    }

private:
    static constexpr int kPerAddress = 8;

    void call(int account) {
        ENetHost& host = *hosts_[static_cast<std::size_t>(account / kPerAddress)];
        ENetPeer* peer = enet_host_connect(&host, &relay_, 1, chat::kWireVersion);
        if (peer != nullptr) peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(account));
        peers_[static_cast<std::size_t>(account)] = peer;
    }

    ENetAddress relay_{};
    std::function<std::string(const std::string&)> ticket_;
    std::vector<std::string> ids_;
    std::vector<chat::HostPtr> hosts_;
    std::vector<ENetPeer*> peers_;
    std::vector<bool> ready_;
};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The ids in the candidate records of a channel message.
std::vector<std::string> candidatesIn(const chat::Event& event) {
    std::vector<std::string> ids;
    if (const auto* messages = std::get_if<chat::ChannelMessages>(&event)) {
        for (const chat::Message& message : messages->messages) {
            if (const auto record = decodeMM(message.text); record && record->code == ChatCode::randomCandidate)
                ids.push_back(record->id);
        }
    }
    return ids;
}

engine::DateTime utcNow() {
    return engine::DateTime::fromEpochMilliseconds(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

constexpr int kTarpitAddress = 600;
constexpr int kProvokersAddress = 610;
constexpr int kFloodAddress = 620;
constexpr int kReconnectorsAddress = 700;

class Tarpit final : public RelayAttack {
public:
    Tarpit(const RelayTarget& relay, double seconds) : pit_(relay, "pit", 1, kTarpitAddress) {
        start(seconds, [this] {
            bool list = secondsSince(wroteAt_) >= 3;
            pit_.service(
                [&](int) {
                    pit_.send(0, chat::Subscribe{{"mm-en"}, 0});
                },
                [&](int, const chat::Event& event) {
                    for (const std::string& id : candidatesIn(event)) list = list || id != pit_.id(0);
                });
            if (list && pit_.ready(0)) {
                pit_.send(0, chat::Publish{"mm-en", encodeMM(ChatCode::randomCandidate, pit_.id(0), utcNow())});
                wroteAt_ = Clock::now();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return true;
        });
    }
    ~Tarpit() override { stopThread(); }

private:
    Accounts pit_;
    Clock::time_point wroteAt_ = Clock::now() - std::chrono::seconds(10);
};

class Provokers final : public RelayAttack {
public:
    Provokers(const RelayTarget& relay, int count, double seconds)
        : accounts_(relay, "provoker", count, kProvokersAddress) {
        start(seconds, [this] {
            accounts_.service(
                [&](int account) {
                    accounts_.send(account, chat::Subscribe{{"mm-en"}, 100});
                },
                [&](int, const chat::Event& event) {
                    for (const std::string& id : candidatesIn(event)) {
                        if (!id.starts_with("provoker") && std::ranges::count(victims_, id) == 0)
                            victims_.push_back(id);
                    }
                });
            // 19 a second from each, shared out among those listed.
            const auto due = static_cast<long>(secondsSince(start_) * 19);
            for (; sent_ < due; ++sent_) {
                if (victims_.empty()) continue;
                const std::string& victim = victims_[static_cast<std::size_t>(sent_) % victims_.size()];
                for (int i = 0; i < accounts_.size(); ++i) {
                    accounts_.send(i, chat::SendPrivate{victim, encodeChatCode(ChatCode::languageMismatch)});
                }
            }
            accounts_.flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return true;
        });
    }
    ~Provokers() override { stopThread(); }

private:
    Accounts accounts_;
    std::vector<std::string> victims_;
    Clock::time_point start_ = Clock::now();
    long sent_ = 0;
};

class RecordFlood final : public RelayAttack {
public:
    RecordFlood(const RelayTarget& relay, int count, double seconds)
        : accounts_(relay, "writer", count, kFloodAddress) {
        start(seconds, [this] {
            accounts_.service([&](int account) { accounts_.send(account, chat::Subscribe{{"mm-en"}, 0}); });
            const auto due = static_cast<long>(secondsSince(start_) * 4);
            for (; sent_ < due; ++sent_) {
                for (int i = 0; i < accounts_.size(); ++i)
                    accounts_.send(i, chat::Publish{"mm-en", std::string(55, 'x')});
            }
            accounts_.flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return true;
        });
    }
    ~RecordFlood() override { stopThread(); }

private:
    Accounts accounts_;
    Clock::time_point start_ = Clock::now();
    long sent_ = 0;
};

class Reconnectors final : public RelayAttack {
public:
    Reconnectors(const RelayTarget& relay, int count, double seconds) {
        start(seconds, [this, relay, count] {
            // Signs in, asks, and then takes nothing more until it connects again.
            Accounts accounts(relay, "again", count, kReconnectorsAddress);
            const Clock::time_point round = Clock::now();
            const auto ask = [&](int account) {
                // Each writes a long text first, so that the history is one of long texts.
                accounts.send(account, chat::Subscribe{{"mm-en"}, 100});
                accounts.send(account, chat::Publish{"mm-en", std::string(chat::kMaxTextBytes, 'x')});
                for (int batch = 0; batch < 37; ++batch) {
                    chat::AddFriends friends;
                    for (int i = 0; i < 100; ++i)
                        friends.userIds.push_back("made-up" + std::to_string(batch * 100 + i));
                    accounts.send(account, friends);
                }
            };
            while (secondsSince(round) < 3 && !stopping()) {
                accounts.service(ask);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            accounts.flush();
            while (secondsSince(round) < 7 && !stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return true;
        });
    }
    ~Reconnectors() override { stopThread(); }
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

std::unique_ptr<RelayAttack> RelayAttack::tarpit(const RelayTarget& relay, double seconds) {
    return std::make_unique<Tarpit>(relay, seconds);
}

std::unique_ptr<RelayAttack> RelayAttack::provokers(const RelayTarget& relay, int accounts, double seconds) {
    return std::make_unique<Provokers>(relay, accounts, seconds);
}

std::unique_ptr<RelayAttack> RelayAttack::reconnectors(const RelayTarget& relay, int accounts, double seconds) {
    return std::make_unique<Reconnectors>(relay, accounts, seconds);
}

std::unique_ptr<RelayAttack> RelayAttack::recordFlood(const RelayTarget& relay, int accounts, double seconds) {
    return std::make_unique<RecordFlood>(relay, accounts, seconds);
}
