/*
 * Drives a relay hub through its public calls, with no network and no real clock. The fixture is
 * the hub's transport: requests are encoded and handed to the hub as packets, and what the hub
 * sends or closes lands in maps that the tests read. Time passes only when a test adds to
 * `seconds`, and work the hub puts off is done only in its update, which settle repeats until none
 * is left. Most tests sign clients in, clear the recorded events, let the clients write, and then
 * compare what arrived and who was closed.
 */
#include "relay/Hub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "relay/Ticket.h"

namespace {

using namespace chat;
using relay::ClientId;
using relay::Hub;

const std::string kSecret(32, 's');
// The wall clock, against which tickets are checked. It stands still while `seconds` moves on, so
// no ticket runs out during a test.
constexpr std::int64_t kNow = 1700000000;

TEST(TicketTest, HoldsOnlyForItsUserItsSecretAndAShortTime) {
    // Made with Node's crypto, as the backend does.
    const std::string ticket = "1700000120.efd7b61985cbe11eeee25c5d56eb66f8ce43d8c2412a83842415f0f5c6e79940";
    // The ticket starts with its expiry, 120 seconds after kNow. It is no longer good at that very
    // second, and 1000 seconds before kNow it is refused as well, since 1120 seconds are too long
    // a time to run.
    EXPECT_TRUE(relay::isValidTicket(kSecret, "ann", ticket, kNow));
    EXPECT_FALSE(relay::isValidTicket(kSecret, "bob", ticket, kNow));
    EXPECT_FALSE(relay::isValidTicket(kSecret + 'x', "ann", ticket, kNow));
    EXPECT_FALSE(relay::isValidTicket(kSecret, "ann", ticket, kNow + 120));
    EXPECT_FALSE(relay::isValidTicket(kSecret, "ann", ticket, kNow - 1000));
    // Nothing at all, an expiry with no signature behind it, a signature one digit too long, and
    // an expiry moved on by one second under the old signature.
    for (const std::string& forged :
         {std::string(), ticket.substr(0, 11), ticket + '0', "1700000121" + ticket.substr(10)}) {
        EXPECT_FALSE(relay::isValidTicket(kSecret, "ann", forged, kNow)) << forged;
    }
}

// Stands in for the network. It inherits Transport privately, so the tests see the helpers and
// maps while the hub reaches the overrides through the interface. A close is only recorded and not
// answered with onDisconnect, so packets sent afterwards check that the hub ignores a client it
// has closed.
class HubTest : public testing::Test, relay::Transport {
protected:
    /// A list of friends whose request takes that many bytes.
    static AddFriends friendsOfSize(std::size_t bytes) {
        // Starts with as many full items as the bytes would hold if encoding cost nothing. It does
        // cost some, so the last item is then shortened by the excess. This needs at least
        // kMaxTextBytes bytes, or the list would be empty and have no last item.
        AddFriends request{std::vector<std::string>(bytes / kMaxTextBytes, std::string(kMaxTextBytes, 'x'))};
        request.userIds.back().resize(kMaxTextBytes - (encodeRequest(request).size() - bytes));
        // Confirms the size, since the tests of the bound depend on it to the byte.
        EXPECT_EQ(encodeRequest(request).size(), bytes);
        return request;
    }
    // The user id is the client id in decimal, so a test can address client 3 as "3".
    static Hello hello(ClientId id, const std::string& realm = "realm") {
        const std::string userId = std::to_string(id);
        return {realm, userId, relay::signTicket(kSecret, userId, kNow + 60)};
    }
    // Takes the way of a real packet, so each request passes through the encoder and the hub's
    // decoder.
    void request(ClientId id, const Request& content) { hub.onPacket(id, encodeRequest(content)); }
    void signIn(ClientId id, const std::string& realm = "realm") {
        // Each client gets an address of its own, which keeps limits per address out of tests that
        // are not about them.
        hub.onConnect(id, kWireVersion, static_cast<relay::Address>(id));
        request(id, hello(id, realm));
        // Drops the welcome, so that a test finds only what came after it.
        events.erase(id);
    }
    // The hub does its work in portions; update returns true as long as there is more to do.
    void settle() {
        while (hub.update()) {
        }
    }

    // Reading with [] creates an empty entry. Where a test asks whether a client got anything, it
    // uses contains or empty before touching that entry.
    std::map<ClientId, std::vector<Event>> events;
    // Holds the last reason for each client. It is not cleared when a client signs in again.
    std::map<ClientId, CloseReason> closed;
    // Set by a test to feign a connection that is slow to take its data; a client not listed owes
    // nothing.
    std::map<ClientId, std::size_t> backlog;
    // Counts the encoded bytes, and goes on counting when events are cleared or a client id is
    // used again.
    std::map<ClientId, std::size_t> sentBytes;
    /// When the transport last heard from a client; one that is not listed has just been heard.
    std::map<ClientId, double> heardAt;
    double seconds = 0;
    // Declared after the maps and the clock, so that they exist before the hub can call back and
    // outlive it.
    Hub hub{*this, kSecret};

private:
    void send(ClientId id, std::string_view packet) override {
        // value() throws on a packet that cannot be decoded, so every test also checks that the
        // hub sends well-formed events.
        events[id].push_back(decodeEvent(packet).value());
        sentBytes[id] += packet.size();
    }
    void close(ClientId id, CloseReason reason) override { closed[id] = reason; }
    // Recorded in the same map as close, so the tests do not tell the two ways of ending a
    // connection apart.
    void drop(ClientId id, CloseReason reason) override { closed[id] = reason; }
    std::size_t backlogBytes(ClientId id) const override { return backlog.contains(id) ? backlog.at(id) : 0; }
    double silentSeconds(ClientId id) const override { return heardAt.contains(id) ? seconds - heardAt.at(id) : 0; }
    std::int64_t unixSeconds() const override { return kNow; }
    double steadySeconds() const override { return seconds; }
};

// Client 0 keeps every rule and is the one the others write to. If anything they sent were passed
// on, it would show up in its events.
TEST_F(HubTest, ClosesWhoeverBreaksARuleAndPassesNothingOn) {
    signIn(0);
    // Each client from 1 to 8 breaks one rule: an unknown version, a message before hello, a
    // second hello, a text one byte too long, a byte after the end of a packet, the ticket of
    // another user, no hello at all, and a request over the size bound.
    hub.onConnect(1, kWireVersion + 1, 1);
    hub.onConnect(2, kWireVersion, 2);
    request(2, SendPrivate{"0", "before hello"});
    signIn(3);
    request(3, hello(0));
    signIn(4);
    request(4, SendPrivate{"0", std::string(kMaxTextBytes + 1, 'x')});
    signIn(5);
    hub.onPacket(5, encodeRequest(SendPrivate{"0", "trailing"}) + 'x');
    hub.onConnect(6, kWireVersion, 6);
    request(6, Hello{"realm", "0", hello(6).ticket});
    hub.onConnect(7, kWireVersion, 7);
    // Well formed, and of long items that are no names, which are let pass in silence: one byte over the bound of a
    // request, and one within it.
    signIn(8);
    request(8, friendsOfSize(kMaxRequestBytes + 1));
    signIn(9);
    request(9, friendsOfSize(kMaxRequestBytes));
    // Only client 7 is still waiting with no hello sent, and this takes it past its time.
    seconds += Hub::kHelloSeconds + 1;
    settle();

    using enum CloseReason;
    EXPECT_EQ(closed, (decltype(closed){{1, wrongVersion},
                                        {2, badPacket},
                                        {3, badPacket},
                                        {4, badPacket},
                                        {5, badPacket},
                                        {6, badTicket},
                                        {7, badTicket},
                                        {8, badPacket}}));
    EXPECT_TRUE(events.empty());
}

TEST_F(HubTest, AllowsASteadyPaceButNoFlood) {
    signIn(0);
    signIn(1);
    // Ten messages a second are within what the hub gives back, so the credit is full again when
    // the flood starts.
    for (int i = 0; i < 1000; ++i, seconds += 0.1) request(1, SendPrivate{"0", "steady"});
    EXPECT_TRUE(closed.empty());
    events.clear();
    // Time stands still here, so nothing is given back. Exactly kMaxCredit messages arrive, the
    // next one closes the sender, and the rest are ignored.
    for (int i = 0; i < 1000; ++i) request(1, SendPrivate{"0", "flood"});
    EXPECT_EQ(closed, (decltype(closed){{1, CloseReason::tooFast}}));
    EXPECT_EQ(events[0].size(), Hub::kMaxCredit);
}

TEST_F(HubTest, AnswersToStrangersCostNothingButWhatTheStrangersPaid) {
    // An earlier game answers busy to everything out of turn, and three strangers write to it 19 times a second.
    constexpr ClientId kPlayer = 1;
    constexpr ClientId kOpponent = 2;
    for (ClientId id = 1; id <= 5; ++id) signIn(id);
    int moves = 0;
    // One minute in steps of a nineteenth of a second. The player gets 3 * 19 = 57 messages a
    // second from strangers and answers each, far more than it writes of its own accord.
    for (int tick = 0; tick < 19 * 60; ++tick, seconds += 1.0 / 19) {
        for (ClientId stranger = 3; stranger <= 5; ++stranger) request(stranger, SendPrivate{"1", "\x0d"});
        // Takes the list and leaves an empty one, so that each message is answered once.
        for (const Event& event : std::exchange(events[kPlayer], {})) {
            const Message& heard = std::get<PrivateMessage>(event).message;
            // A text of one zero byte. Given as a literal it would end at that byte and be empty.
            // Messages from 2, the opponent, get no such answer.
            if (heard.sender != "2") request(kPlayer, SendPrivate{heard.sender, std::string(1, '\0')});
        }
        // A move every ten ticks makes 1140 / 10 = 114 moves each way, and all of the player's
        // must arrive although it answers strangers all the while.
        if (tick % 10 == 0) {
            request(kPlayer, SendPrivate{"2", "move"});
            request(kOpponent, SendPrivate{"1", "move"});
            ++moves;
        }
    }
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(std::ssize(events[kOpponent]), moves);
    // What was not asked for is paid for as before, and an answer earns none in return: two who trade messages, or
    // one who writes to itself, pay for every other one at least.
    for (int i = 0; i <= Hub::kMaxCredit; ++i) request(kPlayer, SendPrivate{"3", "unasked"});
    for (int i = 0; i <= Hub::kMaxCredit; ++i) {
        request(4, SendPrivate{"5", "ping"});
        request(5, SendPrivate{"4", "pong"});
        request(3, SendPrivate{"3", "to itself"});
    }
    using enum CloseReason;
    // Client 5 is not among them: each of its messages answered one from 4, which paid for the
    // exchange.
    EXPECT_EQ(closed, (decltype(closed){{kPlayer, tooFast}, {3, tooFast}, {4, tooFast}}));
}

TEST_F(HubTest, ConnectingAgainRenewsNoAllowanceAndHistoryAndStatusAreBoundedForEachAccount) {
    // A full history of long messages.
    constexpr ClientId kFiller = 5000;
    signIn(kFiller);
    request(kFiller, Subscribe{{"mm-en"}, 0});
    // Four messages a second keep the filler within its own limit while the history fills up.
    for (std::size_t i = 0; i < kHistoryLength; ++i, seconds += 0.25) {
        request(kFiller, Publish{"mm-en", std::string(kMaxTextBytes, 'x')});
    }
    // 300 accounts from 38 addresses connect every 7 s, and ask for the history and for 3,800 statuses each time.
    constexpr ClientId kAccounts = 300;
    constexpr int kRounds = 10;
    constexpr double kEvery = 7;
    // One visit of an account: hello, the history, then 38 lists of 100 names. The user id stays
    // the same from round to round, so the hub can tell that it is the same account on a new
    // connection.
    const auto attack = [&](ClientId id) {
        hub.onConnect(id, kWireVersion, static_cast<relay::Address>(100 + id / 8));
        request(id, Hello{"realm", "a" + std::to_string(id),
                          relay::signTicket(kSecret, "a" + std::to_string(id), kNow + 60)});
        request(id, Subscribe{{"mm-en"}, 100});
        for (int batch = 0; batch < 38; ++batch) {
            AddFriends friends;
            for (int i = 0; i < 100; ++i) friends.userIds.push_back("f" + std::to_string(batch * 100 + i));
            request(id, friends);
        }
    };
    constexpr ClientId kAnn = 6000;
    const double start = seconds;
    for (int round = 0; round < kRounds; ++round, seconds += kEvery) {
        for (ClientId id = 0; id < kAccounts; ++id) attack(id);
        settle();
        // Halfway through, when the accounts have long used up their first allowance.
        if (round == kRounds / 2) {
            // A player who comes now has all of its own.
            signIn(kAnn);
            request(kAnn, Subscribe{{"mm-en"}, 100});
            AddFriends friends;
            for (int i = 0; i < 100; ++i) friends.userIds.push_back("f" + std::to_string(i));
            request(kAnn, friends);
            settle();
            // One answer to the subscription, one status for each friend, and the history, which
            // comes last.
            ASSERT_EQ(events[kAnn].size(), 2 + friends.userIds.size());
            EXPECT_GE(std::get<ChannelMessages>(events[kAnn].back()).messages.size(), 25);
        }
        // Ends the connections but not the accounts, which come back under the same client ids in
        // the next round.
        for (ClientId id = 0; id < kAccounts; ++id) hub.onDisconnect(id);
    }
    std::size_t bytes = 0;
    for (ClientId id = 0; id < kAccounts; ++id) bytes += sentBytes[id];
    // What one account may cost over the whole time: a single full allowance and what 10 * 7 = 70
    // seconds give back. Were the allowance renewed at each connection, the sum could grow to ten
    // times kMaxWorkBytes.
    const double each = Hub::kMaxWorkBytes + (seconds - start) * Hub::kWorkBytesPerSecond;
    // Beside the work, only the welcome and the answer to the subscription.
    EXPECT_LE(static_cast<double>(bytes), kAccounts * (each + kRounds * 64));
    // Each asks for more than a fresh allowance would grant after seven seconds.
    EXPECT_EQ(std::ranges::count(closed, CloseReason::tooFast, [](const auto& each) { return each.second; }),
              kAccounts);
    EXPECT_FALSE(closed.contains(kAnn) || closed.contains(kFiller));
}

TEST_F(HubTest, ABurstReachesEveryReaderInOrderAndOneThatIsBehindMissesIt) {
    // Readers are 0 to 249, and the client just after them is the one that is behind.
    constexpr ClientId kReaders = 250;
    constexpr ClientId kBehind = kReaders;
    for (ClientId id = 0; id <= kBehind; ++id) {
        signIn(id);
        request(id, Subscribe{{"mm-en"}, 0});
    }
    events.clear();
    // Just over the bound for channel messages. The client is passed over for these but stays
    // connected.
    backlog[kBehind] = Hub::kChannelBacklogBytes + 1;
    for (ClientId id = 0; id < kReaders; ++id) request(id, Publish{"mm-en", "hello"});
    settle();

    EXPECT_TRUE(closed.empty());
    EXPECT_FALSE(events.contains(kBehind));
    for (ClientId id = 0; id < kReaders; ++id) {
        // Messages may come in several bundles, so the count runs on across events. Sender 0 must
        // come first and 249 last, with no gap and no repeat.
        ClientId next = 0;
        for (const Event& event : events[id]) {
            for (const Message& message : std::get<ChannelMessages>(event).messages) {
                ASSERT_EQ(message.sender, std::to_string(next++));
            }
        }
        ASSERT_EQ(next, kReaders);
    }
    // What it owes in private messages still counts.
    backlog[kBehind] = Hub::kMaxBacklogBytes + 1;
    // A private message cannot be left out like a channel message, so a client too far behind for
    // one is closed.
    request(0, SendPrivate{std::to_string(kBehind), "move"});
    EXPECT_EQ(closed, (decltype(closed){{kBehind, CloseReason::tooSlow}}));
}

TEST_F(HubTest, OutsidersAndOtherRealmsAreNotHeard) {
    signIn(0);
    request(0, Subscribe{{"mm-en"}, 0});
    // Client 0 watches user 2 of its own realm. The 2 that signs in below belongs to another
    // realm, so its status must not be reported.
    request(0, AddFriends{{"2"}});
    signIn(1);
    signIn(2, "other");
    events.clear();
    request(1, Publish{"mm-en", "not subscribed"});
    request(2, Subscribe{{"mm-en"}, 0});
    request(2, Publish{"mm-en", "elsewhere"});
    request(2, SendPrivate{"0", "elsewhere"});
    request(2, SetStatus{2});
    settle();
    EXPECT_TRUE(events[0].empty());
}

TEST_F(HubTest, OnlyTheGamesChannelsCanBeJoinedAndFewAtATime) {
    signIn(0);
    // Of the five names only "0" is granted: an unknown ending, a further suffix and an empty name
    // are all refused, yet none of them closes the client.
    request(0, Subscribe{{"", "news", "mm-xx", "mm-en-2", "0"}, -1});
    EXPECT_EQ(std::get<Subscribed>(events[0].back()).granted, (std::vector<std::string>{"0"}));
    request(0, Subscribe{{"mm-de", "mm-ru", "0"}, 0});
    // Of two mm- channels in one list the first is granted, and "0", which comes after the refused
    // one, still is too.
    EXPECT_EQ(std::get<Subscribed>(events[0].back()).granted, (std::vector<std::string>{"mm-de", "0"}));

    // Made-up realms take nothing from the real one.
    for (ClientId id = 1; id <= 300; ++id) {
        signIn(id, "made-up " + std::to_string(id));
        request(id, Subscribe{{"mm-en", std::to_string(id)}, 0});
    }
    signIn(301);
    request(301, Subscribe{{"mm-de"}, 0});
    EXPECT_EQ(std::get<Subscribed>(events[301].back()).granted.size(), 1);
    // The made-up realms go away again, and the channel of the real one must not suffer from that.
    for (ClientId id = 1; id <= 300; ++id) hub.onDisconnect(id);
    request(0, Publish{"mm-de", "still here"});
    settle();
    EXPECT_EQ(std::get<ChannelMessages>(events[301].back()).messages.at(0).text, "still here");
}

TEST_F(HubTest, AChannelCarriesABoundedRateWhoeverWrites) {
    constexpr ClientId kWriters = 100;
    for (ClientId id = 0; id <= kWriters; ++id) {
        signIn(id);
        request(id, Subscribe{{"mm-en"}, 0});
    }
    events.clear();
    const std::string text(kMaxTextBytes, 'x');
    constexpr int kSeconds = 10;
    // Each writer keeps within its own limit.
    for (int tick = 0; tick < kSeconds * 4; ++tick, seconds += 0.25) {
        // Client 0 only reads, so its events show what the channel passed on. The hundred writers
        // offer 400 full texts a second between them.
        for (ClientId id = 1; id <= kWriters; ++id) request(id, Publish{"mm-en", text});
        settle();
    }
    std::size_t bytes = 0;
    for (const Event& event : events[0]) {
        for (const Message& message : std::get<ChannelMessages>(event).messages) bytes += message.text.size();
    }
    EXPECT_TRUE(closed.empty());
    EXPECT_LE(bytes, relay::Channels::kBurstBytes + kSeconds * relay::Channels::kBytesPerSecond);
    // The lower bound guards against a limit that holds the rate down by letting next to nothing
    // through.
    EXPECT_GE(bytes, kSeconds * relay::Channels::kBytesPerSecond / 2);
}

TEST_F(HubTest, APlayersOwnRecordReachesTheChannelWhateverACrowdWrites) {
    // Sixty accounts write texts of a record's size four times a second; two players write theirs now and then.
    constexpr ClientId kCrowd = 60;
    constexpr ClientId kAnn = kCrowd;
    constexpr ClientId kBen = kCrowd + 1;
    for (ClientId id = 0; id <= kBen; ++id) {
        signIn(id);
        request(id, Subscribe{{"mm-en"}, 0});
    }
    events.clear();
    const std::string text(55, 'x');
    int records = 0;
    // 480 ticks of a quarter second make 120 seconds.
    for (int tick = 0; tick < 4 * 120; ++tick, seconds += 0.25) {
        for (ClientId id = 0; id < kCrowd; ++id) request(id, Publish{"mm-en", text});
        // Every 23 ticks is one record from each player in 5.75 seconds. Ticks 0 to 460 give 21 of
        // them, so 42 records in all, and each must be heard.
        if (tick % 23 == 0) {
            request(kAnn, Publish{"mm-en", "\x11|ann|" + std::to_string(tick)});
            request(kBen, Publish{"mm-en", "\x11|ben|" + std::to_string(tick)});
            records += 2;
        }
        settle();
    }
    int heard = 0;
    std::size_t bytes = 0;
    for (const Event& event : events[kAnn]) {
        for (const Message& message : std::get<ChannelMessages>(event).messages) {
            heard += message.text.starts_with("\x11") ? 1 : 0;
            // Counts the sender and the overhead too, since the channel's bound covers more than
            // the text.
            bytes += message.text.size() + message.sender.size() + relay::Channels::kMessageOverheadBytes;
        }
    }
    EXPECT_EQ(heard, records);
    EXPECT_LE(bytes, relay::Channels::kBurstBytes + 120 * relay::Channels::kBytesPerSecond);
    EXPECT_TRUE(closed.empty());
}

TEST_F(HubTest, LongHistoriesAreBoundedInAllAndTheGamesShortRecordsStillPass) {
    const std::string text(kMaxTextBytes, 'x');
    // As many realms as would fill twice the bound on all histories together, if each could keep a
    // full one.
    constexpr ClientId kRealms = 2 * relay::Channels::kMaxHistoryBytes / (kMaxTextBytes * kHistoryLength);
    for (ClientId id = 0; id < kRealms; ++id) {
        signIn(id, "made-up " + std::to_string(id));
        request(id, Subscribe{{"mm-en"}, 0});
        for (std::size_t i = 0; i < kHistoryLength; ++i, seconds += 0.25) request(id, Publish{"mm-en", text});
    }
    settle();
    events.clear();
    // Client 0 reads the channel it writes to, so a text let through would come back to it. With
    // the histories this full, a long text is dropped without closing its writer.
    request(0, Publish{"mm-en", text});
    signIn(kRealms);
    request(kRealms, Subscribe{{"mm-en"}, 0});
    request(kRealms, Publish{"mm-en", "\x11|ann|12/29/2026 10:00:00"});
    settle();
    EXPECT_FALSE(events.contains(0));
    // The short record gets through in the same situation, even in a realm that was not there
    // before.
    EXPECT_EQ(std::get<ChannelMessages>(events[kRealms].back()).messages.size(), 1);
    EXPECT_TRUE(closed.empty());
}

TEST_F(HubTest, ClientsWithoutAHelloLeaveSoonAndMakeRoomForThoseWithOne) {
    // Fills the places for clients that have yet to say hello, with a different address for each.
    for (ClientId id = 0; id < Hub::kMaxWaiting; ++id) hub.onConnect(id, kWireVersion, id);
    seconds += 1;
    hub.onConnect(1000, kWireVersion, 1000);
    // The newcomer takes the place of the client that has waited longest, not of a random one, and
    // is not turned away itself.
    EXPECT_EQ(closed, (decltype(closed){{0, CloseReason::badTicket}}));
    request(1000, hello(1000));
    EXPECT_TRUE(std::holds_alternative<Welcome>(events[1000].at(0)));
    // The others have now waited kHelloSeconds + 1. With client 0, closed before, that makes
    // kMaxWaiting in all.
    seconds += Hub::kHelloSeconds;
    settle();
    EXPECT_EQ(closed.size(), Hub::kMaxWaiting);
    EXPECT_FALSE(closed.contains(1000));
}

TEST_F(HubTest, ThoseWhoSaidHelloLeaveTheRoomOfThoseWithout) {
    // A few handshakes open at any time, and far more sign-ins in turn than there is room for handshakes.
    constexpr ClientId kOpen = 4;
    constexpr ClientId kSignIns = 2 * Hub::kMaxWaiting;
    for (ClientId id = 0; id < kOpen; ++id) hub.onConnect(id, kWireVersion, static_cast<relay::Address>(id));
    for (ClientId id = 0; id < kSignIns; ++id) {
        // Each hello frees a place just before the next connection takes one, so no more than
        // kOpen wait at a time. If a hello did not free its place, the room would run out halfway
        // through.
        request(id, hello(id));
        hub.onConnect(id + kOpen, kWireVersion, static_cast<relay::Address>(id + kOpen));
    }
    EXPECT_TRUE(closed.empty());
    // One entry for each welcome; the last kOpen connections never said hello and have none.
    EXPECT_EQ(events.size(), kSignIns);
}

TEST_F(HubTest, WatchingIsBoundedAndFollowsPlayersWhoComeLater) {
    // A game watches each opponent it meets. The watcher asks for 8 and 7, then for made-up users 1000 on and 7 again
    // among them, and at last for 9 (twice in one list), so that the three it asked for longest ago give way.
    constexpr int kMadeUp = static_cast<int>(kMaxFriends);
    const auto names = [](int first, int count) {
        std::vector<std::string> ids;
        for (int i = first; i < first + count; ++i) ids.push_back(std::to_string(i));
        return ids;
    };
    signIn(0);
    request(0, AddFriends{{"8", "7"}});
    // Each list of 100 is followed by a second's pause, to stay within the allowance for status.
    for (int first = 1000; first < 1000 + kMadeUp; first += 100, seconds += 1) {
        request(0, AddFriends{names(first, 100)});
        // Asking again moves 7 behind 1099 in age, so that it outlives 1000 and 1001 although it
        // was first asked for before them.
        if (first == 1000) request(0, AddFriends{{"7"}});
    }
    request(0, AddFriends{{"9", "9"}});
    // Every user asked for is answered, as far as the allowance for status goes.
    EXPECT_EQ(events[0].size(), kMadeUp + 5);
    events.clear();

    // In all, kMaxFriends + 3 different users were asked for, so the three oldest requests are
    // gone: 8, 1000 and 1001. The neighbours 1002 and the last made-up user mark the edges of what
    // is kept.
    const std::vector<std::pair<ClientId, bool>> cases = {
        {7, true}, {8, false}, {9, true}, {1000, false}, {1001, false}, {1002, true}, {1000 + kMadeUp - 1, true}};
    for (const auto& [player, watched] : cases) {
        signIn(player);
        request(player, SetStatus{2});
        // Leaving makes the player offline, so a watcher gets two updates, the status and then
        // kOffline.
        hub.onDisconnect(player);
    }
    for (const auto& [player, watched] : cases) {
        std::vector<std::int32_t> heard;
        for (const Event& event : events[0]) {
            const auto& update = std::get<StatusUpdate>(event);
            if (update.userId == std::to_string(player)) heard.push_back(update.status);
        }
        const std::vector<std::int32_t> onAndOff{2, kOffline};
        EXPECT_EQ(heard, watched ? onAndOff : std::vector<std::int32_t>()) << player;
    }
}

TEST_F(HubTest, AClientThatFallsSilentIsGoneForItsWatchersAndOneThatAnswersStays) {
    // 1 is killed; 2 answers the transport's pings once a second, a round trip late; 0 watches both.
    for (ClientId id = 0; id <= 2; ++id) signIn(id);
    request(1, SetStatus{2});
    request(2, SetStatus{2});
    request(0, AddFriends{{"1", "2"}});
    events.clear();
    constexpr double kStep = 0.05;
    const auto run = [&](double forSeconds) {
        for (const double until = seconds + forSeconds; seconds < until; seconds += kStep) {
            // Moves the time 2 was last heard on by one second at a time, and always to a tenth of
            // a second ago, which is the round trip.
            if (seconds - heardAt[2] >= 1.1) heardAt[2] = seconds - 0.1;
            hub.update();
        }
    };
    heardAt[2] = seconds;
    // Client 1 is never heard again after this, while the transport reports no disconnect; only
    // the silence gives it away.
    const double killedAt = heardAt[1] = seconds;
    double heardAfter = 0;
    // The second condition ends the loop if no update ever comes.
    while (events[0].empty() && seconds < killedAt + 3 * Hub::kSilenceSeconds) {
        run(kStep);
        heardAfter = seconds - killedAt;
    }
    ASSERT_EQ(events[0].size(), 1);
    EXPECT_EQ(std::get<StatusUpdate>(events[0][0]).userId, "1");
    EXPECT_EQ(std::get<StatusUpdate>(events[0][0]).status, kOffline);
    EXPECT_GT(heardAfter, Hub::kSilenceSeconds);
    // The hub looks for silent clients only now and then, which may add one interval. The two
    // steps cover the coarse clock: run moves it on after each update, and a check may fall up to
    // a step late.
    EXPECT_LE(heardAfter, Hub::kSilenceSeconds + Hub::kSilenceCheckSeconds + 2 * kStep);
    EXPECT_EQ(closed, (decltype(closed){{1, CloseReason::lost}}));

    // The relay itself is held up for longer than the silence, and reads the answers that came meanwhile only after
    // it goes on; 2 has not been silent.
    run(3 * Hub::kSilenceSeconds);
    // A jump with no update in between and with heardAt left as it is. To the next update 2 seems
    // silent for three times the limit, yet it must not be closed for that.
    seconds += 3 * Hub::kSilenceSeconds;
    hub.update();
    run(Hub::kSilenceSeconds);
    // Only client 1, from before.
    EXPECT_EQ(closed.size(), 1);
    request(2, SendPrivate{"0", "still here"});
    EXPECT_EQ(std::get<PrivateMessage>(events[0].back()).message.text, "still here");
}

TEST_F(HubTest, SurvivesDamagedPacketsInAnyOrder) {
    const std::vector<Request> samples = {hello(1),
                                          SetStatus{4},
                                          Subscribe{{"a", "b"}, 100},
                                          Publish{"a", "text"},
                                          SendPrivate{"1", "text"},
                                          AddFriends{{"0", "1", "2"}}};
    // The fixed seed and plain remainders give the same sequence on every platform, so a failure
    // can be repeated.
    std::mt19937 random(1);
    for (int i = 0; i < 20000; ++i, seconds += 0.05) {
        const ClientId id = random() % 4;
        // A client that was closed signs in again, so most packets meet an open connection. The
        // first 20 rounds may also connect an id that is still open, which the hub has to bear
        // too.
        if (i < 20 || closed.erase(id) > 0) signIn(id);
        std::string bytes = encodeRequest(samples[random() % samples.size()]);
        // One packet in three gets a random byte, and one in nine is cut short, possibly to
        // nothing. The rest stay whole and mix valid requests with the damaged ones.
        if (random() % 3 == 0) bytes[random() % bytes.size()] = static_cast<char>(random());
        if (random() % 9 == 0) bytes.resize(random() % bytes.size());
        // Whatever either decoder accepts has exactly one byte form.
        if (const auto decoded = decodeRequest(bytes)) ASSERT_EQ(encodeRequest(*decoded), bytes);
        // The bytes were made as a request, which for this decoder is one more kind of damage.
        if (const auto decoded = decodeEvent(bytes)) ASSERT_EQ(encodeEvent(*decoded), bytes);
        // Now and then the client seems too far behind, so closing for slowness is mixed in;
        // otherwise the backlog is back at 0.
        backlog[id] = random() % 50 == 0 ? Hub::kMaxBacklogBytes + 1 : 0;
        hub.onPacket(id, bytes);
        if (i % 7 == 0) hub.update();
    }
    // A new client writes to itself, which shows that the hub still takes and delivers messages
    // after all this.
    signIn(9);
    request(9, SendPrivate{"9", "still there"});
    EXPECT_EQ(std::get<PrivateMessage>(events[9].at(0)).message.text, "still there");
}

}  // namespace
