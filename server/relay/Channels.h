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
///
/// A channel lives while it has readers, and for a while after with its history for those who come later. What it
/// carries is bounded as a whole, whoever writes: its readers include players in a match, whose moves must not queue
/// behind it. Each writer has a share of that, the same for each of its readers, so that a crowd that writes all it may
/// cannot keep a player's own record off the channel. A reader that is behind on what it was sent misses the channel's
/// messages until it has caught up; channel messages are announcements that are repeated, moves are not.
class Channels {
public:
    struct Key {
        std::string realm;
        std::string name;
        bool operator<(const Key& other) const { return std::tie(realm, name) < std::tie(other.realm, other.name); }
    };
    using Send = std::function<void(ClientId, const chat::Event&)>;
    using IsBehind = std::function<bool(ClientId)>;

    /// What a channel passes on, counting each message's text, sender and a little more for its packet. A burst may
    /// fill the history with the longest messages.
    static constexpr std::size_t kMessageOverheadBytes = 16;
    static constexpr double kBytesPerSecond = 8 * 1024;
    static constexpr double kBurstBytes =
        chat::kHistoryLength * (chat::kMaxTextBytes + chat::kMaxNameBytes + kMessageOverheadBytes);
    /// The histories of all channels together. Beyond it, only a channel whose own history is below its fair share
    /// takes new messages: the game's records are short, so their channels always do.
    static constexpr std::size_t kMaxHistoryBytes = std::size_t{32} * 1024 * 1024;
    static constexpr std::size_t kFairHistoryBytes = std::size_t{16} * 1024;
    /// A writer's share is never below one message of the largest size.
    static constexpr double kLargestMessageBytes = chat::kMaxTextBytes + chat::kMaxNameBytes + kMessageOverheadBytes;
    /// The last of the channel's traffic is kept for writers that have used less than half of their share, such as a
    /// player with its few records: many writers that each keep to a share can still spend the whole.
    static constexpr double kReserveBytes = kBurstBytes / 4;
    /// When there are this many channels, a new one takes the place of one that nobody reads, if there is one.
    static constexpr std::size_t kMaxUnreadChannels = 256;

    Channels(Send send, IsBehind isBehind) : send_(std::move(send)), isBehind_(std::move(isBehind)) {}

    /// How many of the latest `wanted` messages fit into `bytes`, and their bytes.
    std::pair<std::size_t, std::size_t> historyWithin(const Key& key, std::size_t wanted, double bytes) const;
    /// The reader will get up to `history` past messages.
    void join(const Key& key, ClientId reader, std::size_t history, double now);
    void leave(const Key& key, ClientId reader);
    /// Does nothing unless the writer has joined. False when the channel has carried all it may for now.
    bool publish(const Key& key, ClientId writer, chat::Message message, double now);

    void deliverSome();
    bool hasUndelivered() const { return !waiting_.empty(); }
    std::size_t size() const { return channels_.size(); }
    std::size_t historyBytes() const { return historyBytes_; }

private:
    struct Share {
        double credit = 0;
        double creditAt = 0;
    };
    struct Channel {
        std::deque<chat::Message> history;
        std::size_t historyBytes = 0;
        std::uint64_t end = 0;                                ///< How many messages were ever published.
        std::unordered_map<ClientId, std::uint64_t> readers;  ///< The number of each one's next message.
        double credit = kBurstBytes;
        double creditAt = 0;
        /// By user, what each writer has left of its share. Kept while it is less than a full share, so that writing
        /// again from a new connection does not restore it.
        std::unordered_map<std::string, Share> writers;
    };
    using Table = std::map<Key, Channel>;

    void dropOneUnread();
    /// Takes the bytes from the writer's share and from the channel's traffic; false when they do not fit.
    static bool take(Channel& channel, const std::string& writer, double bytes, double now);
    void deliver(Table::value_type& entry, ClientId reader);

    Send send_;
    IsBehind isBehind_;
    Table channels_;
    std::size_t historyBytes_ = 0;
    std::deque<std::pair<Table::value_type*, ClientId>> waiting_;
};

}  // namespace relay
