/*
 * Sends the caller's requests to the relay as encoded packets and turns what comes back into calls
 * on the listener. None of those calls is made on the spot: handlers, state changes and failures
 * append closures to one queue, which `service` runs in order once it has read the link. `state_`
 * moves at once, so it can be ahead of what the listener has been told. While it is `connected`
 * there is a link, which is what lets `send` use `link_` unchecked.
 */
#include "multiplayer/chat/ChatClient.h"

#include <algorithm>
#include <utility>

#include "multiplayer/chat/ChatLink.h"

ChatClient::ChatClient(ChatListener& listener, std::string address)
    : listener_(listener), address_(std::move(address)) {}

ChatClient::~ChatClient() {
    disconnect();
}

void ChatClient::connect(const std::string& appId, const std::string& appVersion, const std::string& userId,
                         const std::string& ticket) {
    disconnect();
    userId_ = userId;
    changeState(ChatState::connecting);
    // A refusal takes the same path as a lost link: the next `service` reports `connecting`, the
    // diagnostic, `disconnected` and `OnDisconnected`, in that order.
    if (!chat::isName(userId) || ticket.size() > chat::kMaxTextBytes) {
        fail(chat::CloseReason::badTicket);
        return;
    }
    link_ = std::make_unique<chat::ChatLink>(address_);
    // Goes straight to the link, because `send` refuses everything until the welcome has arrived.
    link_->send(chat::encodeRequest(chat::Hello{region_ + '/' + appId + '/' + appVersion, userId, ticket}));
}

void ChatClient::disconnect() {
    // Joins the link's thread, so this call can block for the length of its farewell.
    link_.reset();
    callbacks_->clear();
    channels_.clear();
    // Set directly, because `changeState` would queue a callback.
    state_ = ChatState::disconnected;
}

void ChatClient::service() {
    readLink();
    // From here on `this` may be gone at any time; its destructor empties the queue.
    const auto callbacks = callbacks_;
    ChatListener& listener = listener_;
    while (!callbacks->empty()) {
        // Moved out and popped before the call: the callback may clear the queue and would
        // otherwise destroy itself while it runs.
        const Callback callback = std::move(callbacks->front());
        callbacks->pop_front();
        callback(listener);
    }
}

bool ChatClient::setOnlineStatus(int status) {
    return send(chat::SetStatus{status});
}

bool ChatClient::subscribe(const std::vector<std::string>& channels, int pastMessages) {
    // Limits this one call; what `channels_` already holds is not counted.
    return channels.size() <= chat::kMaxChannelsPerClient &&
           std::all_of(channels.begin(), channels.end(), chat::isName) && send(chat::Subscribe{channels, pastMessages});
}

bool ChatClient::publish(const std::string& channel, const std::string& text) {
    return chat::isName(channel) && text.size() <= chat::kMaxTextBytes && send(chat::Publish{channel, text});
}

bool ChatClient::sendPrivateMessage(const std::string& target, const std::string& text) {
    return chat::isName(target) && text.size() <= chat::kMaxTextBytes && send(chat::SendPrivate{target, text});
}

// Sends in batches that the decoder's list limit admits: 250 valid ids go out as 100, 100 and 50.
// Entries past `kMaxFriends` are ignored, so a false answer to a longer list can still mean that
// the first 500 were handled.
bool ChatClient::addFriends(const std::vector<std::string>& userIds) {
    chat::AddFriends batch;
    for (std::size_t i = 0; i < std::min(userIds.size(), chat::kMaxFriends); ++i) {
        if (chat::isName(userIds[i])) batch.userIds.push_back(userIds[i]);
        if (batch.userIds.size() == chat::kMaxListItems) send(std::exchange(batch, {}));
    }
    if (!batch.userIds.empty()) send(batch);
    return canChat() && userIds.size() <= chat::kMaxFriends;
}

bool ChatClient::send(const chat::Request& request) {
    if (canChat()) link_->send(chat::encodeRequest(request));
    return canChat();
}

void ChatClient::readLink() {
    if (!link_) return;
    const chat::ChatLink::Incoming incoming = link_->receive();
    for (const std::string& packet : incoming.packets) {
        const std::optional<chat::Event> event = chat::decodeEvent(packet);
        // A welcome comes first and only once.
        if (!event || std::holds_alternative<chat::Welcome>(*event) == canChat()) {
            // Before the welcome, any other event makes both sides of the comparison false; after
            // it, a second welcome makes both true. Either way the rest of the batch is dropped.
            fail(chat::CloseReason::badPacket);
            return;
        }
        std::visit([this](const auto& content) { handle(content); }, *event);
    }
    // Checked after the packets, so that what arrived before the close still reaches the listener.
    if (incoming.closed) fail(*incoming.closed);
}

void ChatClient::changeState(ChatState state) {
    state_ = state;
    // Captures the value, as `state_` may have changed again before this runs. Like the other
    // closures it does not capture `this`, which may be gone by then.
    callbacks_->emplace_back([state](ChatListener& to) { to.onStateChanged(state); });
}

void ChatClient::fail(chat::CloseReason reason) {
    link_.reset();
    callbacks_->emplace_back(
        [reason](ChatListener& to) { to.onDiagnostic(ChatDiagnostic::error, chat::describe(reason)); });
    if (!channels_.empty()) {
        // The exchange also empties `channels_`, so a later connection starts with none.
        callbacks_->emplace_back([left = std::exchange(channels_, {})](ChatListener& to) { to.onUnsubscribed(left); });
    }
    changeState(ChatState::disconnected);
    callbacks_->emplace_back(&ChatListener::OnDisconnected);
}

void ChatClient::handle(const chat::Welcome& /*event*/) {
    changeState(ChatState::connected);
    callbacks_->emplace_back(&ChatListener::onConnected);
}

// Grants come first and refusals after them, with matching results: granted {a, b} and refused {c}
// become {a, b, c} and {true, true, false}. A channel granted twice is kept once in `channels_`,
// so that `onUnsubscribed` names it once.
void ChatClient::handle(const chat::Subscribed& event) {
    for (const std::string& channel : event.granted) {
        if (std::find(channels_.begin(), channels_.end(), channel) == channels_.end()) channels_.push_back(channel);
    }
    std::vector<std::string> channels = event.granted;
    channels.insert(channels.end(), event.refused.begin(), event.refused.end());
    std::vector<bool> results(event.granted.size(), true);
    results.resize(channels.size(), false);
    callbacks_->emplace_back([channels, results](ChatListener& to) { to.onSubscribed(channels, results); });
}

void ChatClient::handle(const chat::ChannelMessages& event) {
    std::vector<std::string> senders;
    std::vector<std::string> texts;
    for (const chat::Message& message : event.messages) {
        senders.push_back(message.sender);
        texts.push_back(message.text);
    }
    callbacks_->emplace_back(
        [channel = event.channel, senders, texts](ChatListener& to) { to.onChannelMessages(channel, senders, texts); });
}

void ChatClient::handle(const chat::PrivateMessage& event) {
    // For the local user `u1`, a message from `u2` gets the channel `u1:u2`.
    callbacks_->emplace_back([message = event.message, channel = userId_ + ':' + event.message.sender](
                                 ChatListener& to) { to.OnPrivateMessage(message.sender, message.text, channel); });
}

void ChatClient::handle(const chat::StatusUpdate& event) {
    callbacks_->emplace_back([event](ChatListener& to) { to.OnStatusUpdate(event.userId, event.status, false, {}); });
}
