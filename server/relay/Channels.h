// The relay's public channels: who listens, the last messages, and their delivery.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "relay/Transport.h"

namespace relay {

/// Telling thousands of readers at once would hold up private messages. So each reader has a position in the channel,
/// and `deliverSome` brings a few at a time up to date, with one packet for all that each has missed.
class Channels {
public:
    struct Key {
        std::string realm;
        std::string name;
        bool operator<(const Key& other) const { return std::tie(realm, name) < std::tie(other.realm, other.name); }
    };
    using Send = std::function<void(ClientId, const chat::Event&)>;

    /// When there are this many, a new channel takes the place of one that nobody reads.
    static constexpr std::size_t kMaxChannels = 256;

    explicit Channels(Send send) : send_(std::move(send)) {}

    /// The reader will get up to `history` past messages. False when there is no room for the channel.
    bool join(const Key& key, ClientId reader, std::size_t history);
    void leave(const Key& key, ClientId reader);
    /// Does nothing unless the writer has joined.
    void publish(const Key& key, ClientId writer, chat::Message message);

    void deliverSome();
    bool hasUndelivered() const { return !waiting_.empty(); }

private:
    struct Channel {
        std::deque<chat::Message> history;
        std::uint64_t end = 0;                                ///< How many messages were ever published.
        std::unordered_map<ClientId, std::uint64_t> readers;  ///< The number of each one's next message.
    };
    using Table = std::map<Key, Channel>;

    bool makeRoom();
    void deliver(Table::value_type& entry, ClientId reader);

    Send send_;
    Table channels_;
    std::deque<std::pair<Table::value_type*, ClientId>> waiting_;
};

}  // namespace relay
