#include "relay/Hub.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "relay/Ticket.h"

namespace relay {
namespace {

using chat::CloseReason;

constexpr double kPlainCost = 1;
constexpr double kFanOutCost = 5;
constexpr double kHelloCheckSeconds = 1;

double costOf(const chat::Request& request) {
    return std::holds_alternative<chat::SendPrivate>(request) ? kPlainCost : kFanOutCost;
}

}  // namespace

Hub::Hub(Transport& transport, std::string secret)
    : transport_(transport),
      secret_(std::move(secret)),
      channels_([this](ClientId id, const chat::Event& event) { send(id, event); }) {}

void Hub::onConnect(ClientId id, std::uint32_t wireVersion) {
    forget(id);
    Client& client = clients_[id];
    client.id = id;
    client.connectedAt = client.creditAt = transport_.steadySeconds();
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
    } else if (!spend(client, costOf(*request))) {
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
    if (const double now = transport_.steadySeconds(); now >= nextHelloCheck_) {
        nextHelloCheck_ = now + kHelloCheckSeconds;
        for (const auto& [id, client] : clients_) {
            if (client.userId.empty() && now - client.connectedAt > kHelloSeconds)
                markToClose(id, CloseReason::badTicket);
        }
    }
    closeMarked();
    return channels_.hasUndelivered();
}

bool Hub::spend(Client& client, double cost) {
    const double now = transport_.steadySeconds();
    client.credit = std::min(kMaxCredit, client.credit + (now - client.creditAt) * kCreditPerSecond) - cost;
    client.creditAt = now;
    return client.credit >= 0;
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
    users_[client.userId] = client.id;
    send(client.id, chat::Welcome{});
}

void Hub::handle(Client& client, const chat::SetStatus& request) {
    if (std::exchange(client.status, request.status) == request.status) return;
    const auto found = watchers_.find(client.userId);
    if (found == watchers_.end()) return;
    for (const ClientId watcher : found->second) {
        if (clients_.at(watcher).realm == client.realm) send(watcher, chat::StatusUpdate{client.userId, client.status});
    }
}

void Hub::handle(Client& client, const chat::Subscribe& request) {
    const auto history = static_cast<std::size_t>(std::max(request.history, 0));
    chat::Subscribed answer;
    for (const std::string& name : request.channels) {
        const bool hasRoom = client.channels.size() < chat::kMaxChannelsPerClient || client.channels.contains(name);
        const bool granted = hasRoom && chat::isName(name) && channels_.join({client.realm, name}, client.id, history);
        if (granted) client.channels.insert(name);
        (granted ? answer.granted : answer.refused).push_back(name);
    }
    send(client.id, answer);
}

void Hub::handle(Client& client, const chat::Publish& request) {
    channels_.publish({client.realm, request.channel}, client.id, {client.userId, request.text});
}

void Hub::handle(Client& client, const chat::SendPrivate& request) {
    if (const Client* target = findUser(request.target, client.realm)) {
        send(target->id, chat::PrivateMessage{{client.userId, request.text}});
    }
}

void Hub::handle(Client& client, const chat::AddFriends& request) {
    for (const std::string& userId : request.userIds) {
        const bool hasRoom = client.friends.size() < chat::kMaxFriends || client.friends.contains(userId);
        if (!hasRoom || !chat::isName(userId)) continue;
        client.friends.insert(userId);
        watchers_[userId].insert(client.id);
        const Client* user = findUser(userId, client.realm);
        send(client.id, chat::StatusUpdate{userId, user != nullptr ? user->status : chat::kOffline});
    }
}

const Hub::Client* Hub::findUser(const std::string& userId, const std::string& realm) const {
    const auto found = users_.find(userId);
    if (found == users_.end()) return nullptr;
    const Client& user = clients_.at(found->second);
    return user.realm == realm ? &user : nullptr;
}

void Hub::send(ClientId id, const chat::Event& event) {
    if (transport_.backlogBytes(id) > kMaxBacklogBytes) {
        markToClose(id, CloseReason::tooSlow);
    } else {
        transport_.send(id, chat::encodeEvent(event));
    }
}

void Hub::closeMarked() {
    while (!marked_.empty()) close(marked_.begin()->first, marked_.begin()->second);
}

void Hub::close(ClientId id, CloseReason reason) {
    spdlog::debug("closing client {}: {}", id, chat::describe(reason));
    forget(id);
    transport_.close(id, reason);
}

void Hub::forget(ClientId id) {
    marked_.erase(id);
    auto node = clients_.extract(id);
    if (!node) return;
    Client& client = node.mapped();
    for (const std::string& name : client.channels) channels_.leave({client.realm, name}, id);
    for (const std::string& userId : client.friends) {
        const auto watched = watchers_.find(userId);
        watched->second.erase(id);
        if (watched->second.empty()) watchers_.erase(watched);
    }
    users_.erase(client.userId);
    handle(client, chat::SetStatus{chat::kOffline});
}

}  // namespace relay
