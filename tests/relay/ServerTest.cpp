#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "multiplayer/chat/Enet.h"
#include "relay/Hub.h"
#include "support/ChatUser.h"
#include "support/LossyProxy.h"
#include "support/RelayAttacks.h"
#include "support/TestRelay.h"

namespace {

TEST(RelayServerTest, KeepsServingThroughNoiseAndOversizedPackets) {
    TestRelay relay;
    ChatUser ann(relay.address(), "ann", relay.ticket("ann"));
    ASSERT_TRUE(ann.connected());

    ENetAddress address{0, relay.port()};
    enet_address_set_host_ip(&address, "127.0.0.1");
    const chat::HostPtr host = chat::createHost(nullptr, 1, chat::kMaxEventBytes);
    ENetPeer* peer = enet_host_connect(host.get(), &address, 1, chat::kWireVersion);
    ENetEvent event{};
    ASSERT_EQ(enet_host_service(host.get(), &event, 10000), 1);
    ASSERT_NE(chat::sendReliably(peer, std::string(chat::kMaxEventBytes, 'x')), nullptr);
    enet_host_flush(host.get());
    std::mt19937 random(1);
    for (int i = 0; i < 300; ++i) {
        std::string noise(random() % 6000, '\0');
        for (char& byte : noise) byte = static_cast<char>(random());
        const ENetBuffer buffer{noise.data(), noise.size()};
        enet_socket_send(host->socket, &address, &buffer, 1);
    }

    ann.client.sendPrivateMessage("ann", "still there");
    EXPECT_TRUE(ann.until([&] { return !ann.privates.empty(); }));
}

/// A connection made by hand from a loopback address of the test's choice.
class RawClient {
public:
    RawClient(std::uint16_t port, const std::string& from) {
        ENetAddress own{0, 0};
        enet_address_set_host_ip(&own, from.c_str());
        host_ = chat::createHost(&own, 1, chat::kMaxEventBytes);
        ENetAddress relay{0, port};
        enet_address_set_host_ip(&relay, "127.0.0.1");
        peer_ = enet_host_connect(host_.get(), &relay, 1, chat::kWireVersion);
    }

    /// Waits for the welcome.
    bool signIn(const std::string& userId, const std::string& ticket) {
        if (!until([&] { return connected_; })) return false;
        send(chat::Hello{"EU/lumigrid/1.0", userId, ticket});
        return until([&] { return welcomed_; });
    }
    void send(const chat::Request& request) { chat::sendReliably(peer_, chat::encodeRequest(request)); }
    void flush() { enet_host_flush(host_.get()); }
    void service() {
        ENetEvent event{};
        for (int result = enet_host_service(host_.get(), &event, 0); result > 0;
             result = enet_host_check_events(host_.get(), &event)) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected_ = true;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                const auto decoded = chat::decodeEvent(chat::takeBytes(event));
                welcomed_ = welcomed_ || (decoded && std::holds_alternative<chat::Welcome>(*decoded));
            }
        }
    }

private:
    bool until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            service();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    chat::HostPtr host_;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
    bool welcomed_ = false;
};

TEST(RelayServerTest, DropsAClientThatTakesNothingButNotOneThatKeepsUp) {
    TestRelay relay;
    LossyProxy proxy(relay.port(), 0);
    ChatUser stuck(proxy.address(), "stuck", relay.ticket("stuck"));
    ChatUser quick(relay.address(), "quick", relay.ticket("quick"));
    ASSERT_TRUE(stuck.connected() && quick.connected());
    proxy.loss(1);

    const std::string text(chat::kMaxTextBytes, 'x');
    constexpr std::size_t kEach = 90;
    for (std::size_t round = 1; round <= 7; ++round) {
        // Each from an address of its own, which has its whole allowance.
        const std::string id = std::to_string(round);
        RawClient writer(relay.port(), "127.0.1." + id);
        ASSERT_TRUE(writer.signIn(id, relay.ticket(id)));
        for (std::size_t i = 0; i < kEach; ++i) {
            for (const char* target : {"stuck", "quick"}) writer.send(chat::SendPrivate{target, text});
        }
        writer.flush();
        ASSERT_TRUE(quick.until([&] {
            writer.service();
            return quick.privates.size() == round * kEach;
        }));
    }
    proxy.loss(0);
    EXPECT_EQ(stuck.ending(), describe(chat::CloseReason::tooSlow));
}

// A game that is killed says no farewell: its watchers hear that it is offline once the relay has heard nothing from
// it for a while, sooner than ENet's own time-out would tell, and a client that goes on answering stays.
TEST(RelayServerTest, AClientThatFallsSilentIsSoonOfflineForItsWatchersAndOneThatAnswersStays) {
    TestRelay relay;
    ChatUser watcher(relay.address(), "watcher", relay.ticket("watcher"));
    RawClient live(relay.port(), "127.0.0.1");
    RawClient killed(relay.port(), "127.0.0.1");
    ASSERT_TRUE(watcher.connected() && live.signIn("live", relay.ticket("live")) &&
                killed.signIn("killed", relay.ticket("killed")));
    for (RawClient* client : {&live, &killed}) {
        client->send(chat::SetStatus{2});
        client->flush();
    }
    watcher.client.addFriends({"live", "killed"});
    ASSERT_TRUE(watcher.until([&] {
        live.service();
        killed.service();
        return watcher.statuses["live"] == 2 && watcher.statuses["killed"] == 2;
    }));

    const auto killedAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(watcher.until([&] {
        live.service();
        return watcher.statuses["killed"] == chat::kOffline;
    }));
    const std::chrono::duration<double> heardAfter = std::chrono::steady_clock::now() - killedAt;
    EXPECT_GT(heardAfter.count(), relay::Hub::kSilenceSeconds / 2);
    EXPECT_LT(heardAfter.count(), chat::kSilenceLimitMs / 1000.0);
    EXPECT_EQ(watcher.statuses["live"], 2);
    live.send(chat::SendPrivate{"watcher", "still here"});
    EXPECT_TRUE(watcher.until([&] {
        live.service();
        return !watcher.privates.empty();
    }));
}

/// Raw connections from several loopback addresses, each of which runs `onConnect` once it is let in and calls again
/// when it is dropped, as a hostile program would.
class Mob {
public:
    Mob(std::uint16_t port, int firstAddress, int addresses, int peersEach) {
        enet_address_set_host_ip(&relay_, "127.0.0.1");
        relay_.port = port;
        for (int a = 0; a < addresses; ++a) {
            ENetAddress own{0, 0};
            enet_address_set_host_ip(&own, ("127.0.0." + std::to_string(firstAddress + a)).c_str());
            hosts_.push_back(chat::createHost(&own, peersEach, chat::kMaxEventBytes));
            for (int i = 0; i < peersEach; ++i) call(*hosts_.back(), a * peersEach + i);
        }
    }

    void service() {
        for (const chat::HostPtr& host : hosts_) {
            ENetEvent event{};
            for (int result = enet_host_service(host.get(), &event, 0); result > 0;
                 result = enet_host_check_events(host.get(), &event)) {
                const auto index = reinterpret_cast<std::uintptr_t>(event.peer->data);
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    ++connects;
                    if (onConnect) onConnect(event.peer, static_cast<int>(index));
                }
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                if (event.type == ENET_EVENT_TYPE_DISCONNECT) call(*host, index);
            }
        }
    }

    std::function<void(ENetPeer*, int)> onConnect;
    int connects = 0;

private:
    void call(ENetHost& host, std::uintptr_t index) {
        ENetPeer* peer = enet_host_connect(&host, &relay_, 1, chat::kWireVersion);
        if (peer != nullptr) peer->data = reinterpret_cast<void*>(index);
    }

    ENetAddress relay_{};
    std::vector<chat::HostPtr> hosts_;
};

void send(ENetPeer* peer, const chat::Request& request) {
    chat::sendReliably(peer, chat::encodeRequest(request));
}

TEST(RelayServerTest, KeepsAMatchGoingThroughAnAttack) {
    TestRelay relay;
    LossyProxy proxy(relay.port(), 0);
    ChatUser ann(proxy.address(), "ann", relay.ticket("ann"));
    ChatUser bob(relay.address(), "bob", relay.ticket("bob"));
    ASSERT_TRUE(ann.join("mm-en") && bob.join("mm-en"));

    // Connections that never say hello, from 16 addresses, coming back whenever they are dropped.
    Mob idle(relay.port(), 20, 16, 256);
    // 100 accounts: each watches 500 made-up users, holds channels in a made-up realm or floods the real one.
    constexpr int kAccounts = 100;
    Mob accounts(relay.port(), 2, 13, 8);
    std::vector<ENetPeer*> flooders;
    accounts.onConnect = [&](ENetPeer* peer, int index) {
        if (index >= kAccounts) return;
        const std::string id = "attacker" + std::to_string(index);
        const std::string realm = index % 2 == 0 ? "EU/lumigrid/1.0" : "made-up" + std::to_string(index);
        send(peer, chat::Hello{realm, id, relay.ticket(id)});
        send(peer, chat::Subscribe{{"mm-en", "mm-de", id}, 0});
        for (int batch = 0; batch < 5; ++batch) {
            chat::AddFriends friends;
            for (int i = 0; i < 100; ++i) friends.userIds.push_back(id + "-" + std::to_string(batch * 100 + i));
            send(peer, friends);
        }
        if (index % 2 == 0) flooders.push_back(peer);
    };

    const std::string flood(chat::kMaxTextBytes, 'x');
    constexpr int kMoves = 40;
    int sent = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double nextFlood = 0;
    // A move every quarter of a second each way; ann's network stalls for 3 s in the middle. That takes 12 s, and
    // on a busy machine, with the relay and the attackers all wanting time, several times as long.
    bob.patience = std::chrono::seconds(120);
    bool stalled = false;
    ASSERT_TRUE(bob.until([&] {
        idle.service();
        accounts.service();
        ann.client.service();
        if (elapsed() >= nextFlood) {
            nextFlood += 1.0 / 3;
            for (ENetPeer* peer : flooders) send(peer, chat::Publish{"mm-en", flood});
        }
        if (sent < kMoves && elapsed() >= 1 + sent * 0.25) {
            ++sent;
            ann.client.sendPrivateMessage("bob", "ann " + std::to_string(sent));
            bob.client.sendPrivateMessage("ann", "bob " + std::to_string(sent));
        }
        if (!stalled && sent == kMoves / 4) {
            stalled = true;
            proxy.loss(1);
        }
        if (stalled && sent == kMoves / 4 + 12) proxy.loss(0);
        return ann.disconnected || (std::ssize(ann.privates) == kMoves && std::ssize(bob.privates) == kMoves);
    }));

    EXPECT_FALSE(ann.disconnected) << ann.diagnostic;
    ASSERT_EQ(std::ssize(ann.privates), kMoves);
    EXPECT_EQ(ann.privates.back().second, "bob " + std::to_string(kMoves));
    EXPECT_FALSE(bob.disconnected) << bob.diagnostic;
    EXPECT_GT(std::ssize(flooders), kAccounts / 3);
    // Each address is let in a household's worth at a time, and only as often as they are dropped.
    EXPECT_LE(idle.connects, 16 * 8 * (elapsed() / relay::Hub::kHelloSeconds + 2));
    // Someone new still gets in, and into the language's channel.
    ChatUser cem(relay.address(), "cem", relay.ticket("cem"));
    EXPECT_TRUE(cem.join("mm-en"));
}

TEST(RelayServerTest, HandshakesThatNeverFinishLeaveRoomForThoseThatDo) {
    TestRelay relay;
    // More than ENet's table has places: 520 addresses with 8 requests each, again every 2 s.
    const auto flood = RelayAttack::halfOpen({relay.port(), {}}, 520, 8, 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    std::vector<std::unique_ptr<ChatUser>> players;
    for (int i = 0; i < 7; ++i) {
        const std::string id = "player" + std::to_string(i);
        players.push_back(std::make_unique<ChatUser>(relay.address(), id, relay.ticket(id)));
    }
    for (const auto& player : players) {
        EXPECT_TRUE(player->join("mm-en")) << player->diagnostic;
    }
}

TEST(RelayServerTest, ClosesARequestThatIsTooLargeAndSaysWhy) {
    TestRelay relay;
    ENetAddress address{0, relay.port()};
    enet_address_set_host_ip(&address, "127.0.0.1");
    const chat::HostPtr host = chat::createHost(nullptr, 1, chat::kMaxEventBytes);
    ENetPeer* peer = enet_host_connect(host.get(), &address, 1, chat::kWireVersion);
    ENetEvent event{};
    ASSERT_EQ(enet_host_service(host.get(), &event, 10000), 1);
    send(peer, chat::Hello{"EU/lumigrid/1.0", "ann", relay.ticket("ann")});
    chat::sendReliably(peer, std::string(chat::kMaxRequestBytes + 1, '\3'));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (event.type != ENET_EVENT_TYPE_DISCONNECT && std::chrono::steady_clock::now() < deadline) {
        if (enet_host_service(host.get(), &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(event.packet);
    }
    ASSERT_EQ(event.type, ENET_EVENT_TYPE_DISCONNECT);
    EXPECT_EQ(event.data, static_cast<enet_uint32>(chat::CloseReason::badPacket));
}

}  // namespace
