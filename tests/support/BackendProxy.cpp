/*
 * Relays a game's requests to the backend and hangs up on those that match while a failure is set.
 * The listener's thread runs answer(), while a test calls fail() and restore() from its own, so
 * the failure fields are read and written under the mutex. The relay blocks that one thread, so
 * requests go through one after another.
 */
#include "support/BackendProxy.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Http.h"
#include "support/LiveServices.h"

namespace {

// An empty text is found in any string and so sets no condition; with two empty ones every request
// matches.
bool mentions(const HttpListener::Request& request, const std::string& text, const std::string& other) {
    const std::string all = request.path + request.body;
    return all.find(text) != std::string::npos && all.find(other) != std::string::npos;
}

}  // namespace

BackendProxy::BackendProxy()
    : backend_(LiveServices::shared().setting("prefixRoot")),
      listener_([this](const HttpListener::Request& request) { return answer(request); }) {
    auto settings = nlohmann::json::parse(std::ifstream(LiveServices::shared().settingsFile()));
    settings["prefixRoot"] = listener_.url();
    std::ofstream(settingsFile()) << settings;
}

void BackendProxy::fail(std::string text, std::string other) {
    const std::lock_guard lock(mutex_);
    failing_ = true;
    failText_ = std::move(text);
    failOther_ = std::move(other);
}

void BackendProxy::restore() {
    const std::lock_guard lock(mutex_);
    failing_ = false;
}

// Includes the requests that were hung up on, since the listener records a request before it asks
// for the answer.
int BackendProxy::count(const std::string& text, const std::string& other) const {
    const auto matches = [&](const HttpListener::Request& request) { return mentions(request, text, other); };
    return static_cast<int>(std::ranges::count_if(listener_.requests(), matches));
}

HttpListener::Reply BackendProxy::answer(const HttpListener::Request& request) {
    {
        const std::lock_guard lock(mutex_);
        if (failing_ && mentions(request, failText_, failOther_)) return {HttpListener::kHangUp};
    }
    engine::HttpRequest passed;
    passed.method = request.method;
    // The path's leading slash is cut off, so the slash between the two has to come from backend_.
    passed.url = backend_ + request.path.substr(1);
    passed.body = request.body;
    for (const auto& [name, value] : request.headers) {
        // Others, such as Host and Content-Length, describe the game's connection to the proxy and
        // do not belong on the new one.
        if (name.starts_with("X-") || name == "Content-Type") passed.headers.emplace_back(name, value);
    }
    const engine::HttpResponse response = engine::Http::sendBlocking(std::move(passed));
    return {response.status, response.body};
}
