// One reliable, ordered stream of packets to the relay.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "multiplayer/chat/ChatWire.h"

namespace chat {

/// The game looks at its messages only once a second. Acknowledgements and repeats at that pace would turn every lost
/// datagram into a stall of seconds, so a thread of the link's own keeps ENet going. It touches nothing but the queues.
class ChatLink {
public:
    struct Incoming {
        std::vector<std::string> packets;
        std::optional<CloseReason> closed;  ///< Set when nothing will follow these packets.
    };

    /// Starts to connect to "host:port".
    explicit ChatLink(std::string address);
    /// Gives what is still queued a short moment to arrive, then hangs up.
    ~ChatLink();

    /// Packets queued before the connection stands go out once it does.
    void send(std::string packet);
    Incoming receive();

private:
    class Pump;

    std::mutex mutex_;
    std::vector<std::string> outgoing_;
    Incoming incoming_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace chat
