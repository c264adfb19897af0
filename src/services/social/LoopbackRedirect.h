// Listens on a free loopback port for the browser to come back from a login page.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <thread>

#include "engine/base/Lifetime.h"

class LoopbackRedirect : public engine::Lifetime {
public:
    using Parameters = std::map<std::string, std::string>;

    /// `done` runs once on the main thread: with the query of the first request that carries `state`, or with an
    /// empty one when none has come in time. Other requests are turned away.
    LoopbackRedirect(std::string state, std::function<void(const Parameters&)> done);
    ~LoopbackRedirect();

    /// Empty when no port could be opened; `done` then never runs.
    const std::string& url() const { return url_; }

    /// The decoded query of an address or a request target.
    static Parameters parseQuery(std::string_view target);

private:
    Parameters waitForRedirect(const std::stop_token& stop) const;

    std::string state_;
    std::string url_;
    int socket_ = -1;
    std::jthread thread_;
};
