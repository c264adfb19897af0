// What a `ChatClient` reports. Every call is made from inside `ChatClient::service`.
#pragma once

#include <string>
#include <vector>

enum class ChatState { disconnected, connecting, connected };
enum class ChatDiagnostic { error, warning };

/// A callback may use, disconnect or destroy the client that makes it.
class ChatListener {
public:
    virtual ~ChatListener() = default;

    /// The connection could not be made or has ended against the client's will; `OnDisconnected` follows.
    virtual void onDiagnostic(ChatDiagnostic /*level*/, const std::string& /*text*/) {}
    virtual void OnDisconnected() {}
    virtual void onConnected() {}
    virtual void onStateChanged(ChatState /*state*/) {}
    /// `senders[i]` wrote `messages[i]`; the relay vouches for that. A client also hears its own messages.
    virtual void onChannelMessages(const std::string& /*channel*/, const std::vector<std::string>& /*senders*/,
                                   const std::vector<std::string>& /*messages*/) {}
    /// `channel` names the conversation: "local id:sender".
    virtual void OnPrivateMessage(const std::string& /*sender*/, const std::string& /*message*/,
                                  const std::string& /*channel*/) {}
    /// Comes before the channels' past messages.
    virtual void onSubscribed(const std::vector<std::string>& /*channels*/, const std::vector<bool>& /*results*/) {}
    /// The channels were left because the connection ended.
    virtual void onUnsubscribed(const std::vector<std::string>& /*channels*/) {}
    /// Status 0 means offline. Our relay attaches no message to a status.
    virtual void OnStatusUpdate(const std::string& /*user*/, int /*status*/, bool /*hasMessage*/,
                                const std::string& /*message*/) {}
    /// For a service that tells who is in a channel. Our relay keeps that to itself.
    virtual void onUserSubscribed(const std::string& /*channel*/, const std::string& /*user*/) {}
    virtual void onUserUnsubscribed(const std::string& /*channel*/, const std::string& /*user*/) {}
};
