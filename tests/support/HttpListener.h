// A small HTTP server on a free loopback port that records requests and answers as the test tells it.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class HttpListener {
public:
    struct Request {
        std::string method;
        /// With its query: "/api/users?limit=1".
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        /// Whatever its case; empty when it was not sent.
        std::string header(std::string_view name) const;
    };

    struct Reply {
        /// `kHangUp` and `kStaySilent` stand for servers that fail.
        int status = 200;
        std::string body = "{}";
    };
    static constexpr int kHangUp = 0;
    static constexpr int kStaySilent = -1;

    /// Runs on the listener's thread.
    using Handler = std::function<Reply(const Request&)>;

    /// Without a handler, every request gets 200 and "{}".
    explicit HttpListener(Handler handler = {});
    ~HttpListener();

    /// "http://127.0.0.1:<port>" and then `path`.
    std::string url(std::string_view path = "/") const;

    void handle(Handler handler);
    /// Gives every further request this answer.
    void reply(int status, std::string body);

    /// Those received so far, oldest first.
    std::vector<Request> requests() const;

private:
    void run();
    /// Tells whether the connection is finished with.
    bool serve(int connection);

    int socket_;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    Handler handler_;
    std::vector<Request> requests_;
    std::thread thread_;
};
