/*
 * Serves HTTP on a free loopback port, on a thread of its own and one connection after another.
 * run() accepts a connection, and serve() reads one request from it, records it and sends what the
 * handler answers. The mutex guards the handler and the list of requests, since a test uses both
 * from its own thread while the server runs.
 */
#include "support/HttpListener.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/base/Unicode.h"

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
// Bounds each read, since a client that stops halfway would otherwise keep the one serving thread
// from the others.
constexpr timeval kReadPatience{.tv_sec = 10};

bool receiveMore(int connection, std::string& bytes) {
    std::array<char, 16384> buffer;
    const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
    if (count > 0) bytes.append(buffer.data(), count);
    return count > 0;
}

std::optional<HttpListener::Request> receive(int connection) {
    std::string bytes;
    while (bytes.find(kEndOfHead) == std::string::npos) {
        if (!receiveMore(connection, bytes)) return std::nullopt;
    }
    const std::size_t headSize = bytes.find(kEndOfHead);
    HttpListener::Request request{.body = bytes.substr(headSize + kEndOfHead.size())};

    std::istringstream head(bytes.substr(0, headSize));
    std::string line;
    std::getline(head >> request.method >> request.path, line);
    while (std::getline(head, line)) {
        const std::size_t colon = line.find(':');
        // Split at the first colon, so "Host: localhost:80" keeps its port. The trim also takes
        // off the carriage return that getline leaves.
        request.headers.emplace_back(line.substr(0, colon), engine::unicode::trim(line.substr(colon + 1)));
    }

    // Without the header this is 0, and the body is whatever came along with the head.
    const std::size_t length = std::strtoul(request.header("Content-Length").c_str(), nullptr, 10);
    while (request.body.size() < length) {
        if (!receiveMore(connection, request.body)) return std::nullopt;
    }
    return request;
}

}  // namespace

std::string HttpListener::Request::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (engine::unicode::equalsIgnoringCase(key, name)) return value;
    }
    return {};
}

HttpListener::HttpListener(Handler handler)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), handler_(std::move(handler)) {
    // The port is left at 0, which has the system choose a free one; getsockname() then reports
    // it.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

HttpListener::~HttpListener() {
    // The order matters. The flag is set before shutdown() wakes the thread from accept4(), so the
    // loop ends, and the socket is closed after the join, so its number cannot pass to another
    // file while the thread still uses it.
    stopping_ = true;
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

std::string HttpListener::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void HttpListener::handle(Handler handler) {
    const std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void HttpListener::reply(int status, std::string body) {
    handle([answer = Reply{status, std::move(body)}](const Request&) { return answer; });
}

std::vector<HttpListener::Request> HttpListener::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void HttpListener::run() {
    std::vector<int> keptWaiting;
    while (!stopping_) {
        const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kReadPatience, sizeof kReadPatience);
        if (serve(connection)) {
            close(connection);
        } else {
            // Kept open so that the client sees neither a reply nor an end of the connection and
            // has to run into its own time limit.
            keptWaiting.push_back(connection);
        }
    }
    for (const int connection : keptWaiting) close(connection);
}

// Returns whether the connection is to be closed now, which is false for kStaySilent alone.
bool HttpListener::serve(int connection) {
    const auto request = receive(connection);
    if (!request) return true;

    std::unique_lock lock(mutex_);
    // Recorded before the answer goes out, so a client that has its reply finds its request in
    // requests().
    requests_.push_back(*request);
    // Copied so that the handler runs without the lock: it may take its time or call requests()
    // itself.
    const Handler handler = handler_;
    lock.unlock();

    const Reply answer = handler ? handler(*request) : Reply{};
    if (answer.status == kHangUp || answer.status == kStaySilent) return answer.status == kHangUp;
    const std::string bytes = fmt::format("HTTP/1.1 {} Test Reply\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                          answer.status, answer.body.size(), answer.body);
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return true;
}
