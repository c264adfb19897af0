/*
 * Signs players in and passes their statuses, private messages and channel traffic on, charging
 * each client for what it asks. `onPacket` decodes a request, takes its cost and hands it to the
 * `handle` for its type, whose answers leave through `send`. `users_` leads from a signed-in user
 * to its entry in `clients_`, `watchers_` to the clients that want its status, and `forget` undoes
 * both. `send` marks a client that is too slow instead of closing it, and the entry points close
 * the marked ones once their own work is done.
 */
#include "relay/Hub.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "relay/Ticket.h"

namespace relay {
namespace {

using chat::CloseReason;

constexpr double kPlainCost = 1;
constexpr double kFanOutCost = 5;
/// The languages that the game is played in, each with its matchmaking channel.
constexpr std::array<std::string_view, 9> kLanguages = {"en", "es", "pt", "de", "it", "fr", "ru", "tr", "id"};
constexpr std::string_view kMatchmakingPrefix = "mm-";

}  // namespace

Hub::Hub(Transport& transport, std::string secret)
    : transport_(transport),
      secret_(std::move(secret)),
      channels_([this](ClientId id, const chat::Event& event) { send(id, event); },
                [this](ClientId id) { return transport_.backlogBytes(id) > kChannelBacklogBytes; }) {}

Hub::Allowance Hub::Allowance::grown(double now) const {
    const double seconds = std::max(0.0, now - at);
    return {std::min(kMaxCredit, credit + seconds * kCreditPerSecond),
            std::min(kMaxWorkBytes, work + seconds * kWorkBytesPerSecond), now};
}

bool Hub::Allowance::isFull(double now) const {
    const Allowance current = grown(now);
    return current.credit >= kMaxCredit && current.work >= kMaxWorkBytes;
}

Hub::Allowance Hub::Allowance::least(const Allowance& other, double now) const {
    const Allowance mine = grown(now);
    const Allowance theirs = other.grown(now);
    return {std::min(mine.credit, theirs.credit), std::min(mine.work, theirs.work), now};
}

void Hub::onConnect(ClientId id, std::uint32_t wireVersion, Address address) {
    forget(id);
    // Makes room among those without a hello, the oldest first: a game says hello within moments.
    while (waitingCount_ >= kMaxWaiting && !waiting_.empty()) {
        const auto [oldest, since] = waiting_.front();
        waiting_.pop_front();
        const auto found = clients_.find(oldest);
        // `waiting_` still holds clients that have since signed in or gone. The time tells a
        // reused id from the connection that was queued.
        if (found != clients_.end() && found->second.userId.empty() && found->second.connectedAt == since)
            close(oldest, CloseReason::badTicket);
    }
    Client& client = clients_[id];
    client.id = id;
    client.address = address;
    client.connectedAt = transport_.steadySeconds();
    client.allowance.at = client.connectedAt;
    if (const auto carried = carriedByAddress_.find(address); carried != carriedByAddress_.end())
        client.allowance = client.allowance.least(carried->second, client.connectedAt);
    waiting_.emplace_back(id, client.connectedAt);
    ++waitingCount_;
    if (wireVersion != chat::kWireVersion) markToClose(id, CloseReason::wrongVersion);
    closeMarked();
}

void Hub::onPacket(ClientId id, std::string_view bytes) {
    const auto found = clients_.find(id);
    if (found == clients_.end()) return;
    Client& client = found->second;
    const std::optional<chat::Request> request = chat::decodeRequest(bytes);
    // A hello comes first and only once.
    if (!request || std::holds_alternative<chat::Hello>(*request) != client.userId.empty()) {
        markToClose(id, CloseReason::badPacket);
    } else if (!spend(client, costOf(client, *request))) {
        markToClose(id, CloseReason::tooFast);
    } else {
        std::visit([&](const auto& content) { handle(client, content); }, *request);
    }
    closeMarked();
}

void Hub::onDisconnect(ClientId id) {
    forget(id);
    closeMarked();
}

bool Hub::update() {
    channels_.deliverSome();
    const double now = transport_.steadySeconds();
    while (!waiting_.empty() && now - waiting_.front().second > kHelloSeconds) {
        const auto [id, since] = waiting_.front();
        waiting_.pop_front();
        const auto found = clients_.find(id);
        if (found != clients_.end() && found->second.userId.empty() && found->second.connectedAt == since)
            markToClose(id, CloseReason::badTicket);
    }
    closeSilent(now);
    closeMarked();
    if (now - carriedCheckedAt_ >= 1) {
        carriedCheckedAt_ = now;
        forgetCarried();
    }
    return channels_.hasUndelivered();
}

// An answer to a private message is free. If A pays to write to B, B's next private message to A
// costs 0 and uses up the debt; the one after costs kPlainCost.
double Hub::costOf(Client& client, const chat::Request& request) {
    client.isFreeAnswer = false;
    const auto* message = std::get_if<chat::SendPrivate>(&request);
    if (message == nullptr) return kFanOutCost;
    const auto owed = client.owed.find(message->target);
    if (owed == client.owed.end()) return kPlainCost;
    if (--owed->second == 0) client.owed.erase(owed);
    client.isFreeAnswer = true;
    return 0;
}

// Takes the cost even when it does not fit. With credit 3 and cost 5 the credit becomes -2, the
// client is closed, and `carry` keeps the debt for its next connection.
bool Hub::spend(Client& client, double cost) {
    client.allowance = client.allowance.grown(transport_.steadySeconds());
    client.allowance.credit -= cost;
    return client.allowance.credit >= 0;
}

bool Hub::work(Client& client, std::size_t bytes) {
    client.allowance = client.allowance.grown(transport_.steadySeconds());
    if (client.allowance.work < static_cast<double>(bytes)) return false;
    client.allowance.work -= static_cast<double>(bytes);
    return true;
}

// Keeps what a leaving client had left, under its address and its user, so that connecting again
// does not refill it. Where there is an entry already, the lower values win, as several clients
// can share an address.
void Hub::carry(const Client& client) {
    const double now = transport_.steadySeconds();
    if (client.allowance.isFull(now)) return;
    const auto keep = [&](auto& table, const auto& key) {
        const auto [found, isNew] = table.try_emplace(key, client.allowance);
        if (!isNew) found->second = found->second.least(client.allowance, now);
    };
    keep(carriedByAddress_, client.address);
    if (!client.userId.empty()) keep(carriedByUser_, client.userId);
}

void Hub::forgetCarried() {
    const double now = transport_.steadySeconds();
    std::erase_if(carriedByAddress_, [&](const auto& entry) { return entry.second.isFull(now); });
    std::erase_if(carriedByUser_, [&](const auto& entry) { return entry.second.isFull(now); });
}

void Hub::handle(Client& client, const chat::Hello& request) {
    if (!chat::isName(request.userId) ||
        !isValidTicket(secret_, request.userId, request.ticket, transport_.unixSeconds())) {
        markToClose(client.id, CloseReason::badTicket);
        return;
    }
    // The newer connection wins: the older one is most often a game that crashed or lost its network.
    if (const auto older = users_.find(request.userId); older != users_.end())
        close(older->second, CloseReason::replaced);
    client.userId = request.userId;
    client.realm = request.realm;
    if (const auto carried = carriedByUser_.find(client.userId); carried != carriedByUser_.end())
        client.allowance = client.allowance.least(carried->second, transport_.steadySeconds());
    --waitingCount_;
    users_[client.userId] = client.id;
    std::vector<ClientId>& watchers = watchers_[client.userId];
    const std::uint64_t key = keyOf(client.userId);
    // Clients keep the keys of their friends whether or not those are online, so a scan at sign-in
    // finds who waits for this user. Later requests to add friends extend the list.
    for (const auto& [id, other] : clients_) {
        if (watches(other, key)) watchers.push_back(id);
    }
    send(client.id, chat::Welcome{});
}

void Hub::handle(Client& client, const chat::SetStatus& request) {
    if (std::exchange(client.status, request.status) == request.status) return;
    const auto found = watchers_.find(client.userId);
    if (found == watchers_.end()) return;
    const std::uint64_t key = keyOf(client.userId);
    // `watch` can push a user off a client's list without touching `watchers_`, so the stale ids
    // are removed here. This also ensures that `at` below finds each watcher.
    std::erase_if(found->second, [&](ClientId watcher) {
        const auto other = clients_.find(watcher);
        return other == clients_.end() || !watches(other->second, key);
    });
    for (const ClientId watcher : found->second) {
        if (clients_.at(watcher).realm == client.realm) send(watcher, chat::StatusUpdate{client.userId, client.status});
    }
}

void Hub::handle(Client& client, const chat::Subscribe& request) {
    const auto history = std::min(static_cast<std::size_t>(std::max(request.history, 0)), chat::kHistoryLength);
    chat::Subscribed answer;
    for (const std::string& name : request.channels) {
        const bool granted = mayJoin(client, name);
        if (granted && client.channels.insert(name).second) {
            // As much of the history as the client's work allows, the latest first.
            client.allowance = client.allowance.grown(transport_.steadySeconds());
            const Channels::Key key{client.realm, name};
            // Half of what is left, so that one channel cannot use it all: from 8000, the first
            // may take 4000 and the next 2000, leaving out the refill. The call to `work` below
            // therefore does not refuse.
            const auto [past, bytes] = channels_.historyWithin(key, history, client.allowance.work / 2);
            work(client, bytes);
            channels_.join(key, client.id, past, transport_.steadySeconds());
        }
        (granted ? answer.granted : answer.refused).push_back(name);
    }
    send(client.id, answer);
}

void Hub::handle(Client& client, const chat::Publish& request) {
    if (!channels_.publish({client.realm, request.channel}, client.id, {client.userId, request.text},
                           transport_.steadySeconds())) {
        spdlog::debug("channel {} is full: dropped a message of {}", request.channel, client.userId);
    }
}

void Hub::handle(Client& client, const chat::SendPrivate& request) {
    const Client* found = findUser(request.target, client.realm);
    if (found == nullptr) return;
    Client& target = clients_.at(found->id);
    // A free answer creates no debt in turn, or two clients could write to each other for nothing
    // without end. Nor does a message to oneself.
    const bool mayOwe = !client.isFreeAnswer && target.id != client.id;
    if (mayOwe && (target.owed.size() < kMaxOwedSenders || target.owed.contains(client.userId))) {
        int& owed = target.owed[client.userId];
        owed = std::min(owed + 1, kMaxOwedAnswers);
    }
    send(target.id, chat::PrivateMessage{{client.userId, request.text}});
}

void Hub::handle(Client& client, const chat::AddFriends& request) {
    std::vector<std::uint64_t> keys;
    for (const std::string& userId : request.userIds) {
        if (!chat::isName(userId)) continue;
        keys.push_back(keyOf(userId));
        // A friend who is offline has no list yet; its hello finds this client by the keys that
        // `watch` stores.
        if (users_.contains(userId)) {
            std::vector<ClientId>& watchers = watchers_[userId];
            if (std::find(watchers.begin(), watchers.end(), client.id) == watchers.end()) watchers.push_back(client.id);
        }
        // Once the client's work is spent, the status comes only when it changes.
        if (!work(client, userId.size() + Channels::kMessageOverheadBytes)) continue;
        const Client* user = findUser(userId, client.realm);
        send(client.id, chat::StatusUpdate{userId, user != nullptr ? user->status : chat::kOffline});
    }
    watch(client, keys);
}

bool Hub::mayJoin(const Client& client, const std::string& channel) const {
    // Comes before the limit, so that a client with all its channels can ask for them again.
    if (client.channels.contains(channel)) return true;
    if (client.channels.size() >= kMaxChannels) return false;
    if (channel == client.userId) return true;
    if (!channel.starts_with(kMatchmakingPrefix)) return false;
    // From "mm-en" this leaves "en", which is granted; "mm-xx" is refused.
    const std::string_view language = std::string_view(channel).substr(kMatchmakingPrefix.size());
    return std::find(kLanguages.begin(), kLanguages.end(), language) != kLanguages.end();
}

// `std::hash` need give equal results only within one run of the program, so the keys must stay in
// memory.
std::uint64_t Hub::keyOf(std::string_view userId) {
    return std::hash<std::string_view>{}(userId);
}

// `watched` stays sorted by key without duplicates, which `watches` needs for its binary search.
// `since` comes from a counter that rises with each name asked for, so no two entries have the
// same age.
void Hub::watch(Client& client, const std::vector<std::uint64_t>& keys) {
    static_assert(chat::kMaxListItems <= chat::kMaxFriends, "one request fits the list");
    constexpr auto byKey = [](const Watched& one, const Watched& other) { return one.key < other.key; };
    std::vector<Watched>& watched = client.watched;
    std::vector<Watched> added;
    for (const std::uint64_t key : keys) {
        const std::uint64_t since = ++client.watchCount;
        const auto at = std::ranges::lower_bound(watched, key, {}, &Watched::key);
        if (at != watched.end() && at->key == key) {
            at->since = since;
        } else {
            added.push_back({key, since});
        }
    }
    // A user asked for twice counts from the later time.
    std::ranges::sort(added, [](const Watched& one, const Watched& other) {
        return one.key != other.key ? one.key < other.key : one.since > other.since;
    });
    added.erase(std::ranges::unique(added, {}, &Watched::key).begin(), added.end());
    // Those asked for longest ago make room all at once, so that a list of made-up users costs a pass or two.
    if (watched.size() + added.size() > chat::kMaxFriends) {
        // At least 1 here, and no more than `watched.size()`, as the keys of one request fit into
        // kMaxFriends. Were the limit 5, with ages 1, 7, 3 and 9 watched and 3 users added, 2
        // would leave: the second lowest age is 3, so 1 and 3 go.
        const std::size_t leaving = watched.size() + added.size() - chat::kMaxFriends;
        // A copy, since `nth_element` reorders and `watched` must keep its order by key.
        std::vector<std::uint64_t> ages(watched.size());
        std::ranges::transform(watched, ages.begin(), &Watched::since);
        const auto last = ages.begin() + static_cast<std::ptrdiff_t>(leaving - 1);
        std::ranges::nth_element(ages, last);
        std::erase_if(watched, [&](const Watched& entry) { return entry.since <= *last; });
    }
    const auto middle = watched.insert(watched.end(), added.begin(), added.end());
    std::inplace_merge(watched.begin(), middle, watched.end(), byKey);
}

bool Hub::watches(const Client& client, std::uint64_t key) {
    return std::ranges::binary_search(client.watched, key, {}, &Watched::key);
}

void Hub::closeSilent(double now) {
    // After a pause of the relay itself, silence is counted from now, so that clients are not
    // blamed for it. If the transport reports 40 s but the relay has been awake for 2, it counts
    // as 2.
    if (now - updatedAt_ > kHeldUpSeconds) awakeSince_ = now;
    // Set before the return below, because the gap to measure is between updates, not between
    // checks.
    updatedAt_ = now;
    if (now - silenceCheckedAt_ < kSilenceCheckSeconds) return;
    silenceCheckedAt_ = now;
    const double awake = now - awakeSince_;
    // Collected first, as `forget` erases from the table being walked.
    std::vector<ClientId> silent;
    for (const auto& [id, client] : clients_) {
        if (std::min(transport_.silentSeconds(id), awake) > kSilenceSeconds) silent.push_back(id);
    }
    for (const ClientId id : silent) {
        spdlog::debug("client {} has not answered for {} s: dropped", id, kSilenceSeconds);
        forget(id);
        transport_.drop(id, CloseReason::lost);
    }
}

const Hub::Client* Hub::findUser(const std::string& userId, const std::string& realm) const {
    const auto found = users_.find(userId);
    if (found == users_.end()) return nullptr;
    const Client& user = clients_.at(found->second);
    return user.realm == realm ? &user : nullptr;
}

// Marks rather than closes, because callers may be in the middle of loops over watchers or channel
// readers that `forget` would change. The event itself is not sent then.
void Hub::send(ClientId id, const chat::Event& event) {
    if (transport_.backlogBytes(id) > kMaxBacklogBytes) {
        markToClose(id, CloseReason::tooSlow);
    } else {
        transport_.send(id, chat::encodeEvent(event));
    }
}

// Closing one client tells its watchers, which can mark more, so each turn starts from the
// beginning. `forget` takes the id out of `marked_`, even one without a client, so the loop moves
// on.
void Hub::closeMarked() {
    while (!marked_.empty()) close(marked_.begin()->first, marked_.begin()->second);
}

void Hub::close(ClientId id, CloseReason reason) {
    spdlog::debug("closing client {}: {}", id, chat::describe(reason));
    const auto found = clients_.find(id);
    const bool signedIn = found != clients_.end() && !found->second.userId.empty();
    forget(id);
    if (signedIn) {
        transport_.close(id, reason);
    } else {
        transport_.drop(id, reason);
    }
}

void Hub::forget(ClientId id) {
    marked_.erase(id);
    // Taken out first, so that the client does not get its own offline status; the node keeps it
    // alive until the end. Until its `users_` entry goes too, nothing here may call `findUser`,
    // whose `at` would throw.
    auto node = clients_.extract(id);
    // An id without a client ends here, so a disconnect that follows `close` changes nothing more.
    if (!node) return;
    Client& client = node.mapped();
    carry(client);
    for (const std::string& name : client.channels) channels_.leave({client.realm, name}, id);
    if (client.userId.empty()) {
        --waitingCount_;
        return;
    }
    handle(client, chat::SetStatus{chat::kOffline});
    users_.erase(client.userId);
    watchers_.erase(client.userId);
}

}  // namespace relay
