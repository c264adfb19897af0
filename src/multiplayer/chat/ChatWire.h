// The packets that the chat client and the relay exchange, with their limits and their byte form.
//
// A packet is one byte, the index of its type in `Request` or `Event`, followed by its fields in order. A number is
// four bytes, little-endian; a text or a list is a two-byte count and its bytes or items. Texts may hold any byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace chat {

/// Sent with the connection request. Raise it whenever a packet changes.
inline constexpr std::uint32_t kWireVersion = 1;

inline constexpr std::size_t kMaxNameBytes = 64;  ///< A user id or a channel name.
inline constexpr std::size_t kMaxTextBytes = 1024;
inline constexpr std::size_t kMaxListItems = 100;
inline constexpr std::size_t kHistoryLength = kMaxListItems;
inline constexpr std::size_t kMaxChannelsPerClient = 4;
inline constexpr std::size_t kMaxFriends = 500;
inline constexpr std::size_t kMaxRequestBytes = std::size_t{8} * 1024;
inline constexpr std::size_t kMaxEventBytes = std::size_t{128} * 1024;

/// The status of a user who is not connected.
inline constexpr std::int32_t kOffline = 0;

/// Why a connection ended. The relay sends it along when it closes one.
enum class CloseReason : std::uint32_t {
    lost,
    unreachable,
    wrongVersion,
    badTicket,
    badPacket,
    tooFast,
    tooSlow,
    replaced,
    shutdown,
};
const char* describe(CloseReason reason);

/// Whether the text can be a user id or a channel name: short, not empty, and free of control characters.
bool isName(std::string_view text);

/// The first request of a connection. Players meet only others of the same realm.
struct Hello {
    std::string realm;
    std::string userId;
    std::string ticket;
    static auto fields(auto& self) { return std::tie(self.realm, self.userId, self.ticket); }
};

struct SetStatus {
    std::int32_t status = kOffline;
    static auto fields(auto& self) { return std::tie(self.status); }
};

struct Subscribe {
    std::vector<std::string> channels;
    std::int32_t history = 0;
    static auto fields(auto& self) { return std::tie(self.channels, self.history); }
};

struct Publish {
    std::string channel;
    std::string text;
    static auto fields(auto& self) { return std::tie(self.channel, self.text); }
};

struct SendPrivate {
    std::string target;
    std::string text;
    static auto fields(auto& self) { return std::tie(self.target, self.text); }
};

struct AddFriends {
    std::vector<std::string> userIds;
    static auto fields(auto& self) { return std::tie(self.userIds); }
};

/// From client to relay. Only `Hello` names its sender: the relay stamps everything else itself.
using Request = std::variant<Hello, SetStatus, Subscribe, Publish, SendPrivate, AddFriends>;

/// A text with the user who sent it.
struct Message {
    std::string sender;
    std::string text;
    static auto fields(auto& self) { return std::tie(self.sender, self.text); }
};

struct Welcome {
    static auto fields(auto& /*self*/) { return std::tie(); }
};

struct Subscribed {
    std::vector<std::string> granted;
    std::vector<std::string> refused;
    static auto fields(auto& self) { return std::tie(self.granted, self.refused); }
};

struct ChannelMessages {
    std::string channel;
    std::vector<Message> messages;
    static auto fields(auto& self) { return std::tie(self.channel, self.messages); }
};

struct PrivateMessage {
    Message message;
    static auto fields(auto& self) { return std::tie(self.message); }
};

struct StatusUpdate {
    std::string userId;
    std::int32_t status = kOffline;
    static auto fields(auto& self) { return std::tie(self.userId, self.status); }
};

/// From relay to client.
using Event = std::variant<Welcome, Subscribed, ChannelMessages, PrivateMessage, StatusUpdate>;

/// The caller keeps texts and lists within the limits above.
std::string encodeRequest(const Request& request);
std::string encodeEvent(const Event& event);

/// None unless the bytes are exactly one packet within the limits.
std::optional<Request> decodeRequest(std::string_view bytes);
std::optional<Event> decodeEvent(std::string_view bytes);

}  // namespace chat
