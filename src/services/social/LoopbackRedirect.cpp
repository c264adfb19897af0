/*
 * Waits on a background thread for the browser to return to a loopback address, and hands the
 * decoded query to the main thread. The constructor opens the socket and fixes the address before
 * it starts the thread, which serves one connection at a time and stops at the first request with
 * the right state, at the deadline or when asked to. Thread and owner share the socket and the
 * state, so the destructor joins the thread before either goes away.
 */
#include "services/social/LoopbackRedirect.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>

#include "engine/platform/Platform.h"

namespace {

constexpr auto kPatience = std::chrono::minutes(3);
constexpr int kPollMillis = 50;
// Browsers open spare connections and send nothing on them.
constexpr int kRequestPatienceMillis = 500;
constexpr std::size_t kMaxRequestBytes = 16384;
constexpr int kBacklog = 8;

constexpr std::string_view kDonePage =
    "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n\r\n"
    "<!doctype html><title>Lumigrid</title><body style='font:20px sans-serif;text-align:center;margin-top:20vh'>"
    "<h1>Lumigrid</h1><p>You can close this page and go back to the game.";
constexpr std::string_view kNotFoundPage = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

bool readable(int socket, int millis) {
    pollfd wanted{socket, POLLIN, 0};
    return poll(&wanted, 1, millis) > 0;
}

/// The target of the connection's GET request, or empty.
std::string readTarget(int connection, const std::stop_token& stop) {
    std::string request;
    std::array<char, 2048> buffer{};
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (stop.stop_requested() || request.size() > kMaxRequestBytes || !readable(connection, kRequestPatienceMillis))
            return {};
        const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
        if (count <= 0) return {};
        request.append(buffer.data(), static_cast<std::size_t>(count));
    }
    constexpr std::string_view kGet = "GET ";
    if (!request.starts_with(kGet)) return {};
    // For "GET /login?code=a HTTP/1.1" the second space is at 17, so the 13 characters from 4 on
    // are taken. Without a second space the count is huge and substr stops at the end.
    return request.substr(kGet.size(), request.find(' ', kGet.size()) - kGet.size());
}

std::string unescape(std::string_view text) {
    constexpr int kHexadecimal = 16;
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // Both digits must be there and be hexadecimal: "%2F" becomes a slash, while "%2" and
        // "%2x" stay as they are.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, kHexadecimal).ptr == &text[i + 1] + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace

LoopbackRedirect::LoopbackRedirect(std::string state, std::function<void(const Parameters&)> done)
    : state_(std::move(state)), socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 in the zeroed address lets the system pick a free one, and getsockname writes it back
    // for the url. On failure no thread starts, and the destructor closes the socket.
    if (socket_ < 0 || bind(socket_, generic, size) != 0 || listen(socket_, kBacklog) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
        return;
    }
    url_ = fmt::format("http://127.0.0.1:{}/login", ntohs(address.sin_port));
    thread_ = std::jthread(
        [this, self = token(), &host = engine::platform(), done = std::move(done)](const std::stop_token& stop) {
            Parameters parameters = waitForRedirect(stop);
            if (!stop.stop_requested())
                host.post(self, [done, parameters = std::move(parameters)] { done(parameters); });
        });
}

LoopbackRedirect::~LoopbackRedirect() {
    // Assigning an empty jthread asks the old one to stop and joins it. Closing the socket earlier
    // would pull it from under waitForRedirect.
    thread_ = {};
    if (socket_ >= 0) close(socket_);
}

// The query is split before it is decoded, so "?code=a%26b&state=x" gives code "a&b" and state
// "x". A pair without an equals sign is skipped, and the last of two equal names wins.
LoopbackRedirect::Parameters LoopbackRedirect::parseQuery(std::string_view target) {
    Parameters parameters;
    for (auto start = target.find('?'); start != std::string_view::npos; start = target.find('&')) {
        target.remove_prefix(start + 1);
        const std::string_view pair = target.substr(0, target.find('&'));
        const auto equals = pair.find('=');
        if (equals != std::string_view::npos)
            parameters[unescape(pair.substr(0, equals))] = unescape(pair.substr(equals + 1));
    }
    return parameters;
}

LoopbackRedirect::Parameters LoopbackRedirect::waitForRedirect(const std::stop_token& stop) const {
    // A person is at the browser, so this is the machine's time and not the game's.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
        if (!readable(socket_, kPollMillis)) continue;
        // The listening socket does not block, so a browser that has given up since the poll costs
        // one round and not a hang.
        const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Parameters parameters = parseQuery(readTarget(connection, stop));
        const bool isOurs = parameters["state"] == state_;
        const std::string_view page = isOurs ? kDonePage : kNotFoundPage;
        // Without MSG_NOSIGNAL a browser that has already closed the connection would raise
        // SIGPIPE, which ends the process by default.
        send(connection, page.data(), page.size(), MSG_NOSIGNAL);
        close(connection);
        if (isOurs) return parameters;
    }
    return {};
}
