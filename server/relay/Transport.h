// What the hub needs of the network and the clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "multiplayer/chat/ChatWire.h"

namespace relay {

/// Names a connection while it lasts; a later one may get the same id.
using ClientId = std::size_t;
/// The IPv4 address that a connection comes from.
using Address = std::uint32_t;

/// No operation calls back into the hub.
class Transport {
public:
    virtual ~Transport() = default;

    virtual void send(ClientId client, std::string_view packet) = 0;
    /// Says goodbye with the reason and waits for it to be acknowledged.
    virtual void close(ClientId client, chat::CloseReason reason) = 0;
    /// Says it once and frees the place at once: for a client that never signed in, which need not be believed, and
    /// for one that has fallen silent, which would not hear it.
    virtual void drop(ClientId client, chat::CloseReason reason) = 0;
    /// The memory taken by what the client has not acknowledged yet.
    virtual std::size_t backlogBytes(ClientId client) const = 0;
    /// How long ago anything was last heard from the client.
    virtual double silentSeconds(ClientId client) const = 0;

    virtual std::int64_t unixSeconds() const = 0;
    virtual double steadySeconds() const = 0;
};

}  // namespace relay
