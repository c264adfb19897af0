// A real relay on a free loopback port, served by a thread of the test process.
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

#include "relay/Server.h"

class TestRelay {
public:
    TestRelay();
    ~TestRelay() { stop(); }

    std::uint16_t port() const { return server_.port(); }
    /// The value of the setting `chatAddress`.
    std::string address() const { return "127.0.0.1:" + std::to_string(port()); }
    /// What the backend would hand to that user.
    std::string ticket(std::string_view userId) const;

    /// Shuts down in good order, as on SIGTERM.
    void stop();

private:
    std::string secret_;
    relay::Server server_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
