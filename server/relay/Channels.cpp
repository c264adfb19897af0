#include "relay/Channels.h"

#include <algorithm>

namespace relay {
namespace {

constexpr int kReadersPerRound = 32;

}  // namespace

bool Channels::join(const Key& key, ClientId reader, std::size_t history) {
    if (!channels_.contains(key) && !makeRoom()) return false;
    Table::value_type& entry = *channels_.try_emplace(key).first;
    Channel& channel = entry.second;
    const std::size_t past = std::min(history, channel.history.size());
    if (channel.readers.try_emplace(reader, channel.end - past).second && past > 0)
        waiting_.emplace_back(&entry, reader);
    return true;
}

void Channels::leave(const Key& key, ClientId reader) {
    if (const auto found = channels_.find(key); found != channels_.end()) found->second.readers.erase(reader);
}

void Channels::publish(const Key& key, ClientId writer, chat::Message message) {
    const auto found = channels_.find(key);
    if (found == channels_.end() || !found->second.readers.contains(writer)) return;
    Channel& channel = found->second;
    for (const auto& [reader, next] : channel.readers) {
        if (next == channel.end) waiting_.emplace_back(&*found, reader);
        // The oldest message is about to go, so a reader who still lacks it cannot wait for its turn.
        if (channel.end - next == chat::kHistoryLength) deliver(*found, reader);
    }
    channel.history.push_back(std::move(message));
    ++channel.end;
    if (channel.history.size() > chat::kHistoryLength) channel.history.pop_front();
}

void Channels::deliverSome() {
    for (int i = 0; i < kReadersPerRound && !waiting_.empty(); ++i) {
        deliver(*waiting_.front().first, waiting_.front().second);
        waiting_.pop_front();
    }
}

bool Channels::makeRoom() {
    if (channels_.size() < kMaxChannels) return true;
    const auto unread = std::find_if(channels_.begin(), channels_.end(),
                                     [](const auto& entry) { return entry.second.readers.empty(); });
    if (unread == channels_.end()) return false;
    std::erase_if(waiting_, [&](const auto& turn) { return turn.first == &*unread; });
    channels_.erase(unread);
    return true;
}

void Channels::deliver(Table::value_type& entry, ClientId reader) {
    Channel& channel = entry.second;
    const auto position = channel.readers.find(reader);
    if (position == channel.readers.end() || position->second == channel.end) return;
    const auto missed = static_cast<std::ptrdiff_t>(channel.end - position->second);
    position->second = channel.end;
    send_(reader, chat::ChannelMessages{entry.first.name, {channel.history.end() - missed, channel.history.end()}});
}

}  // namespace relay
