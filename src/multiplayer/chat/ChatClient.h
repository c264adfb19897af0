// The game's connection to the chat relay: channels, private messages and the status of friends.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/chat/ChatListener.h"
#include "multiplayer/chat/ChatWire.h"

namespace chat {
class ChatLink;
}

/// Messages may hold any byte and arrive reliably and in order, however seldom `service` is called. The operations
/// answer whether the request was queued: not before `canChat`, and not beyond the limits of ChatWire.h.
class ChatClient {
public:
    /// `address` is the relay's "host:port". The listener must outlive the client.
    ChatClient(ChatListener& listener, std::string address);
    ~ChatClient();
    ChatClient(const ChatClient&) = delete;
    ChatClient& operator=(const ChatClient&) = delete;

    /// Players meet only others with the same region, application id and version. Set it before `connect`.
    void region(std::string value) { region_ = std::move(value); }

    /// `ticket` is the backend's proof that the player is `userId`. Failure is reported to the listener.
    void connect(const std::string& appId, const std::string& appVersion, const std::string& userId,
                 const std::string& ticket);
    /// Ends the connection after what was queued. No callback follows.
    void disconnect();
    /// Hands everything that has arrived to the listener.
    void service();

    bool canChat() const { return state_ == ChatState::connected; }
    ChatState state() const { return state_; }

    bool setOnlineStatus(int status);
    bool subscribe(const std::vector<std::string>& channels, int pastMessages);
    /// The relay takes it only for a channel that this client has subscribed to.
    bool publish(const std::string& channel, const std::string& text);
    /// A message to a user who is offline is lost.
    bool sendPrivateMessage(const std::string& target, const std::string& text);
    /// Each user's status is reported now and whenever it changes. Texts that cannot be ids are skipped.
    bool addFriends(const std::vector<std::string>& userIds);

private:
    using Callback = std::function<void(ChatListener&)>;

    bool send(const chat::Request& request);
    void readLink();
    void changeState(ChatState state);
    void fail(chat::CloseReason reason);
    void handle(const chat::Welcome& event);
    void handle(const chat::Subscribed& event);
    void handle(const chat::ChannelMessages& event);
    void handle(const chat::PrivateMessage& event);
    void handle(const chat::StatusUpdate& event);

    ChatListener& listener_;
    std::string address_;
    std::string region_;
    std::string userId_;
    std::vector<std::string> channels_;
    ChatState state_ = ChatState::disconnected;
    std::unique_ptr<chat::ChatLink> link_;
    /// Shared with a running `service`, so that it survives a callback that destroys the client.
    std::shared_ptr<std::deque<Callback>> callbacks_ = std::make_shared<std::deque<Callback>>();
};
