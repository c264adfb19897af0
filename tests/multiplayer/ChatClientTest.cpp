/*
 * Runs real chat clients against a relay started for each test, with a lossy proxy between them
 * where the line itself is tested. Each ChatUser records what its client reports, and the tests
 * wait on those records, since every answer crosses the network. Together they cover delivery,
 * history, friends' statuses, the reasons for a closed connection and destruction from within a
 * callback.
 */
#include "multiplayer/chat/ChatClient.h"

#include <gtest/gtest.h>

#include "relay/Hub.h"
#include "support/ChatUser.h"
#include "support/LossyProxy.h"
#include "support/TestRelay.h"

namespace {

using namespace std::string_literals;
using chat::CloseReason;
using chat::describe;

class ChatClientTest : public testing::Test {
protected:
    ChatUser user(const std::string& id) { return {relay.address(), id, relay.ticket(id)}; }

    TestRelay relay;
};

TEST_F(ChatClientTest, CarriesAnyBytesInOrderWhenATenthOfTheDatagramsIsLost) {
    LossyProxy proxy(relay.port());
    ChatUser ann(proxy.address(), "ann", relay.ticket("ann"));
    ChatUser bob(proxy.address(), "bob", relay.ticket("bob"));
    EXPECT_FALSE(ann.client.sendPrivateMessage("bob", "too early"));
    ASSERT_TRUE(ann.connected() && bob.connected());
    // One byte over the limit is refused even when connected; the messages below use the limit
    // exactly.
    EXPECT_FALSE(ann.client.sendPrivateMessage("bob", std::string(chat::kMaxTextBytes + 1, 'x')));

    // The s suffix keeps the zero bytes: a plain literal would end at the first one, and the first
    // text would be empty like the second.
    ChatUser::Heard sent = {{"ann", "\0"s}, {"ann", ""}, {"ann", "\0\xff|\0"s}};
    for (int i = 0; i < 100; ++i) sent.emplace_back("ann", std::string(chat::kMaxTextBytes, static_cast<char>(i)));
    for (const auto& [sender, text] : sent) ASSERT_TRUE(ann.client.sendPrivateMessage("bob", text));
    ASSERT_TRUE(bob.until([&] { return bob.privates.size() >= sent.size(); })) << bob.diagnostic;
    EXPECT_EQ(bob.privates, sent);
    // Without a dropped datagram the test would have shown nothing about loss.
    EXPECT_GT(proxy.dropped(), 0);
}

TEST_F(ChatClientTest, ALateSubscriberGetsTheLatestMessagesAtFullSizeAsFarAsItsAllowanceGoes) {
    ChatUser::Heard sent;
    ChatUser writer = user("a");
    ASSERT_TRUE(writer.join("mm-en"));
    for (int i = 0; i < 36; ++i) {
        sent.emplace_back("a", std::string(chat::kMaxTextBytes, static_cast<char>(i)));
        writer.client.publish("mm-en", sent.back().second);
    }
    // The writer hears its own messages back, which shows that the relay has taken all 36 before
    // the late user joins.
    ASSERT_TRUE(writer.until([&] { return writer.published.size() == sent.size(); }));
    ChatUser late = user("late");
    // Asks for far more than was sent, so that the allowance and not this number sets the limit.
    ASSERT_TRUE(late.join("mm-en", 1000));
    ASSERT_TRUE(late.until([&] { return !late.published.empty(); }));
    // A history takes half of a new client's allowance.
    const auto fit = static_cast<std::ptrdiff_t>(relay::Hub::kMaxWorkBytes / 2 /
                                                 (1 + chat::kMaxTextBytes + relay::Channels::kMessageOverheadBytes));
    // If all 36 fitted, the comparison below could not tell a shortened history from a full one.
    ASSERT_LT(fit, std::ssize(sent));
    EXPECT_EQ(late.published, ChatUser::Heard(sent.end() - fit, sent.end()));
}

TEST_F(ChatClientTest, FollowsAFriendWhoseLastMessageGoesOutBeforeLeaving) {
    ChatUser ann = user("ann");
    ChatUser bob = user("bob");
    ASSERT_TRUE(ann.connected() && bob.connected());
    std::vector<std::string> friends = {"", "bob"};
    for (int i = 0; i < 250; ++i) friends.push_back(std::to_string(i));
    ASSERT_TRUE(ann.client.addFriends(friends));
    // Of the 252 names given, the empty one gets no status, which leaves bob and the 250 numbers.
    ASSERT_TRUE(ann.until([&] { return ann.statuses.size() == 251; }));

    bob.client.setOnlineStatus(2);
    ASSERT_TRUE(ann.until([&] { return ann.statuses["bob"] == 2; }));
    // Nothing is awaited between the message and the disconnect, so the client itself has to get
    // the text out before it leaves.
    bob.client.sendPrivateMessage("ann", "bye");
    bob.client.disconnect();
    ASSERT_TRUE(ann.until([&] { return ann.statuses["bob"] == chat::kOffline; }));
    EXPECT_EQ(ann.privates, (ChatUser::Heard{{"bob", "bye"}}));
    // Leaving by choice is no failure, so a later service must not report one.
    bob.client.service();
    EXPECT_EQ(bob.diagnostic, "");
}

TEST_F(ChatClientTest, ReportsWhyAConnectionEnded) {
    EXPECT_EQ(ChatUser("no port", "ann", "").ending(), describe(CloseReason::unreachable));
    // The ticket is signed for another id than the one that connects.
    EXPECT_EQ(ChatUser(relay.address(), "ann", relay.ticket("bob")).ending(), describe(CloseReason::badTicket));

    ChatUser first = user("ann");
    ASSERT_TRUE(first.connected());
    // The same id again: the relay keeps the newer connection and closes the older.
    ChatUser second = user("ann");
    ASSERT_TRUE(second.connected());
    EXPECT_EQ(first.ending(), describe(CloseReason::replaced));
    // While others write to it, and beyond what the relay takes.
    ChatUser loud = user("loud");
    ASSERT_TRUE(loud.connected());
    for (int i = 0; i < 50; ++i) second.client.sendPrivateMessage("loud", "to loud");
    // One message more than the full credit, so the relay must close the connection even if none
    // had been spent before.
    for (int i = 0; i <= relay::Hub::kMaxCredit; ++i) loud.client.sendPrivateMessage("nobody", "from loud");
    EXPECT_EQ(loud.ending(), describe(CloseReason::tooFast));
    relay.stop();
    EXPECT_EQ(second.ending(), describe(CloseReason::shutdown));
    EXPECT_FALSE(second.client.canChat());
}

TEST_F(ChatClientTest, ACutLineIsNoticedAtBothEndsWhileAnUnservicedClientStaysUp) {
    // No loss at first, so that both can connect and see each other; only the one called cut goes
    // through the proxy.
    LossyProxy proxy(relay.port(), 0);
    ChatUser cut(proxy.address(), "cut", relay.ticket("cut"));
    ChatUser resting = user("resting");
    ASSERT_TRUE(cut.connected() && resting.connected());
    cut.client.setOnlineStatus(2);
    resting.client.addFriends({"cut"});
    ASSERT_TRUE(resting.until([&] { return resting.statuses["cut"] == 2; }));

    proxy.loss(1);
    // Only the cut client is waited on here. The resting one gets no service meanwhile, yet must
    // still be connected afterwards and learn that its friend is gone.
    EXPECT_EQ(cut.ending(), describe(CloseReason::lost));
    EXPECT_TRUE(resting.until([&] { return resting.statuses["cut"] == chat::kOffline; }));
    EXPECT_TRUE(resting.client.canChat());
}

// The listener owns the client and destroys it in the middle of the client's own service call,
// which must then touch neither itself nor the listener again.
TEST_F(ChatClientTest, ACallbackMayDestroyTheClient) {
    struct Quitter : ChatListener {
        void onDiagnostic(ChatDiagnostic /*level*/, const std::string& /*text*/) override { client.reset(); }
        void OnDisconnected() override { ADD_FAILURE() << "called after the client was gone"; }
        std::unique_ptr<ChatClient> client;
    } quitter;
    quitter.client = std::make_unique<ChatClient>(quitter, relay.address());
    // The diagnostic has to wait for service: if connect reported it, the client would be gone
    // before the next line uses it.
    quitter.client->connect("lumigrid", "1.0", "", "");
    quitter.client->service();
    // Null only if the callback ran, so a missing diagnostic fails here too.
    EXPECT_EQ(quitter.client, nullptr);
}

}  // namespace
