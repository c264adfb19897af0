#include <gtest/gtest.h>

#include <random>

#include "multiplayer/chat/Enet.h"
#include "support/ChatUser.h"
#include "support/LossyProxy.h"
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
        const std::string id = std::to_string(round);
        ChatUser writer(relay.address(), id, relay.ticket(id));
        ASSERT_TRUE(writer.connected());
        for (std::size_t i = 0; i < kEach; ++i) {
            for (const char* target : {"stuck", "quick"}) writer.client.sendPrivateMessage(target, text);
        }
        ASSERT_TRUE(quick.until([&] { return quick.privates.size() == round * kEach; }));
    }
    proxy.loss(0);
    EXPECT_EQ(stuck.ending(), describe(chat::CloseReason::tooSlow));
}

}  // namespace
