// A chat client that writes down what it hears: the other player of a test.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "multiplayer/chat/ChatClient.h"

class ChatUser : public ChatListener {
public:
    /// Sender and text.
    using Heard = std::vector<std::pair<std::string, std::string>>;

    ChatUser(std::string address, const std::string& id, const std::string& ticket,
             const std::string& appId = "lumigrid")
        : client(*this, std::move(address)) {
        // Left to the body, where the records that the callbacks fill exist already; client itself
        // is constructed before them.
        client.region("EU");
        client.connect(appId, "1.0", id, ticket);
    }

    /// Services the client until `done` holds. False when that takes longer than `patience`.
    bool until(const std::function<bool()>& done) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        // Services the client once before the first check, so news that is already waiting counts.
        // The deadline is looked at after the condition, so one that is met late still gives true.
        for (client.service(); !done(); client.service()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    // A disconnect ends the wait as well, so a refusal is told at once and not after the full
    // patience. The second canChat() tells the two endings apart.
    bool connected() {
        return until([&] { return client.canChat() || disconnected; }) && client.canChat();
    }

    // False when there is no connection, when the request cannot be made, when no answer comes in
    // time or when the answer is a refusal.
    bool join(const std::string& channel, int history = 0) {
        return connected() && client.subscribe({channel}, history) &&
               until([&] { return subscribed.contains(channel); }) && subscribed[channel];
    }

    /// Waits for the connection to end and tells why it did.
    std::string ending() {
        return until([&] { return disconnected; }) ? diagnostic : "still connected";
    }

    std::chrono::seconds patience{30};
    ChatClient client;
    Heard privates;
    Heard published;
    // A channel appears here once its subscription has been answered, with true if it was
    // accepted.
    std::map<std::string, bool> subscribed;
    std::map<std::string, int> statuses;
    // Holds just the latest text, which ending() gives as the reason for the disconnect.
    std::string diagnostic;
    bool disconnected = false;

private:
    void onDiagnostic(ChatDiagnostic /*level*/, const std::string& text) override { diagnostic = text; }
    void OnDisconnected() override { disconnected = true; }
    void onChannelMessages(const std::string& /*channel*/, const std::vector<std::string>& senders,
                           const std::vector<std::string>& messages) override {
        for (std::size_t i = 0; i < senders.size(); ++i) published.emplace_back(senders[i], messages[i]);
    }
    void OnPrivateMessage(const std::string& sender, const std::string& message,
                          const std::string& /*channel*/) override {
        privates.emplace_back(sender, message);
    }
    void onSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override {
        for (std::size_t i = 0; i < channels.size(); ++i) subscribed[channels[i]] = results[i];
    }
    void OnStatusUpdate(const std::string& user, int status, bool /*hasMessage*/,
                        const std::string& /*message*/) override {
        statuses[user] = status;
    }
};
