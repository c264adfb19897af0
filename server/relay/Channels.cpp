/*
 * Keeps a bounded history for each channel and brings readers up to date from it in small turns.
 * `publish` charges a message to two credits, appends it and queues the readers who had nothing
 * left to get; `deliverSome` works off that queue, and `deliver` sends a reader the tail of the
 * history it lacks. A reader whose position is below `end` has a turn in `waiting_`, and
 * `historyBytes_` is the sum of the channels' own counts; changes to a history or a position must
 * keep both true.
 */
#include "relay/Channels.h"

#include <algorithm>

namespace relay {
namespace {

constexpr int kReadersPerRound = 32;

// Added when a message enters a history and subtracted when it leaves, so it must depend on
// nothing but the stored message. A sender of 5 bytes and a text of 20 count as 41.
std::size_t bytesOf(const chat::Message& message) {
    return message.sender.size() + message.text.size() + Channels::kMessageOverheadBytes;
}

}  // namespace

std::pair<std::size_t, std::size_t> Channels::historyWithin(const Key& key, std::size_t wanted, double bytes) const {
    const auto found = channels_.find(key);
    if (found == channels_.end()) return {0, 0};
    const std::deque<chat::Message>& history = found->second.history;
    std::size_t count = 0;
    std::size_t total = 0;
    for (auto message = history.rbegin(); message != history.rend() && count < wanted; ++message, ++count) {
        // Stops at the first message that does not fit, so the count is an unbroken run of the
        // latest. With 100, 300 and 50 bytes from the newest back and room for 350, the result is
        // {1, 100}.
        if (static_cast<double>(total + bytesOf(*message)) > bytes) break;
        total += bytesOf(*message);
    }
    return {count, total};
}

void Channels::join(const Key& key, ClientId reader, std::size_t history, double now) {
    if (channels_.size() >= kMaxUnreadChannels && !channels_.contains(key)) dropOneUnread();
    const auto [found, isNew] = channels_.try_emplace(key);
    Table::value_type& entry = *found;
    Channel& channel = entry.second;
    if (isNew) channel.creditAt = now;
    const std::size_t past = std::min(history, channel.history.size());
    // A reader who is already in keeps its position. One without past messages starts at `end` and
    // needs no turn: the next `publish` queues it.
    if (channel.readers.try_emplace(reader, channel.end - past).second && past > 0)
        waiting_.emplace_back(&entry, reader);
}

void Channels::leave(const Key& key, ClientId reader) {
    if (const auto found = channels_.find(key); found != channels_.end()) found->second.readers.erase(reader);
}

void Channels::dropOneUnread() {
    const auto unread = std::find_if(channels_.begin(), channels_.end(),
                                     [](const auto& entry) { return entry.second.readers.empty(); });
    if (unread == channels_.end()) return;
    // Turns hold plain pointers to map entries, so those to this channel must go before it does. A
    // reader that left may still have one.
    std::erase_if(waiting_, [&](const auto& turn) { return turn.first == &*unread; });
    historyBytes_ -= unread->second.historyBytes;
    channels_.erase(unread);
}

bool Channels::publish(const Key& key, ClientId writer, chat::Message message, double now) {
    const auto found = channels_.find(key);
    if (found == channels_.end() || !found->second.readers.contains(writer)) return true;
    Channel& channel = found->second;
    const std::size_t bytes = bytesOf(message);
    channel.credit = std::min(kBurstBytes, channel.credit + (now - channel.creditAt) * kBytesPerSecond);
    channel.creditAt = now;
    const bool isCrowded = historyBytes_ + bytes > kMaxHistoryBytes && channel.historyBytes + bytes > kFairHistoryBytes;
    if (isCrowded || !take(channel, message.sender, static_cast<double>(bytes), now)) return false;
    if (channel.history.size() == chat::kHistoryLength) {
        // The oldest message is about to go, so a reader who still lacks it cannot wait for its turn.
        const std::uint64_t oldest = channel.end - channel.history.size();
        for (const auto& [reader, next] : channel.readers) {
            if (next == oldest) deliver(*found, reader);
        }
        channel.historyBytes -= bytesOf(channel.history.front());
        historyBytes_ -= bytesOf(channel.history.front());
        channel.history.pop_front();
    }
    // Those just served above are at `end` too, and so get a turn for the new message. Readers
    // below it have theirs already.
    for (const auto& [reader, next] : channel.readers) {
        if (next == channel.end) waiting_.emplace_back(&*found, reader);
    }
    channel.historyBytes += bytes;
    historyBytes_ += bytes;
    channel.history.push_back(std::move(message));
    ++channel.end;
    return true;
}

bool Channels::take(Channel& channel, const std::string& writer, double bytes, double now) {
    const auto readers = static_cast<double>(std::max<std::size_t>(channel.readers.size(), 1));
    // The burst is kHistoryLength of the largest messages, so with more readers than that the
    // share stays at one such message.
    const double full = std::max(kBurstBytes / readers, kLargestMessageBytes);
    const double perSecond = kBytesPerSecond / readers;
    const auto refilled = [&](const Share& share) {
        return std::min(full, share.credit + (now - share.creditAt) * perSecond);
    };
    // Those who have not written for a while are forgotten, so the table holds only recent writers.
    if (channel.writers.size() > 2 * channel.readers.size()) {
        // A writer who comes back starts with a full share, so dropping a full one changes
        // nothing.
        std::erase_if(channel.writers, [&](const auto& entry) { return refilled(entry.second) >= full; });
    }
    Share& share = channel.writers.try_emplace(writer, Share{full, now}).first->second;
    share.credit = refilled(share);
    share.creditAt = now;
    const bool isLight = share.credit - bytes >= full / 2;
    if (share.credit < bytes || channel.credit < bytes + (isLight ? 0 : kReserveBytes)) return false;
    share.credit -= bytes;
    channel.credit -= bytes;
    return true;
}

void Channels::deliverSome() {
    for (int i = 0; i < kReadersPerRound && !waiting_.empty(); ++i) {
        deliver(*waiting_.front().first, waiting_.front().second);
        waiting_.pop_front();
    }
}

void Channels::deliver(Table::value_type& entry, ClientId reader) {
    Channel& channel = entry.second;
    const auto position = channel.readers.find(reader);
    if (position == channel.readers.end() || position->second == channel.end) return;
    const auto missed = static_cast<std::ptrdiff_t>(channel.end - position->second);
    // Moved before the check, so that a reader who is behind skips these messages instead of
    // getting them later. From position 9 with `end` at 12, the last 3 go out in one packet.
    position->second = channel.end;
    if (isBehind_(reader)) return;
    send_(reader, chat::ChannelMessages{entry.first.name, {channel.history.end() - missed, channel.history.end()}});
}

}  // namespace relay
