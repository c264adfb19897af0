// Hostile traffic towards a relay on loopback, each kind on a thread of its own, for a bounded time: it stops by itself
// after `seconds`, or when it is destroyed.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

/// What an attack needs of the relay: where it is, and a ticket for any user id.
struct RelayTarget {
    std::uint16_t port = 0;
    std::function<std::string(const std::string& userId)> ticket;
};

class RelayAttack {
public:
    RelayAttack(const RelayAttack&) = delete;
    RelayAttack& operator=(const RelayAttack&) = delete;
    virtual ~RelayAttack();

    /// Connection requests from `addresses` loopback addresses, `peers` from each every 2 s, that never finish their
    /// handshake.
    static std::unique_ptr<RelayAttack> halfOpen(const RelayTarget& relay, int addresses, int peers, double seconds);

protected:
    RelayAttack() = default;
    /// Runs `body` until it returns false, the time is up, or the attack is destroyed.
    void start(double seconds, std::function<bool()> body);
    bool stopping() const { return stopping_; }
    /// Each attack calls it first in its destructor, before what its body uses is gone.
    void stopThread();

private:
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
