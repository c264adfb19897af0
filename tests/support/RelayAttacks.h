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
    /// An account that lists itself on "mm-en" right after every other candidate, and every 3 s, and answers nothing.
    static std::unique_ptr<RelayAttack> tarpit(const RelayTarget& relay, double seconds);
    /// Accounts that send everyone listed on "mm-en" messages out of turn, 19 a second each.
    static std::unique_ptr<RelayAttack> provokers(const RelayTarget& relay, int accounts, double seconds);
    /// Accounts that connect again every 7 s, write a long text, ask for a full history and 3,700 statuses, and
    /// acknowledge nothing.
    static std::unique_ptr<RelayAttack> reconnectors(const RelayTarget& relay, int accounts, double seconds);
    /// Accounts that publish texts of a record's size to "mm-en" four times a second each.
    static std::unique_ptr<RelayAttack> recordFlood(const RelayTarget& relay, int accounts, double seconds);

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
