// The HTTP client. Requests run side by side and complete on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    /// Only http and https are spoken.
    std::string url;
    /// Sent in this order.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Sent with any method, GET included.
    std::optional<std::string> body;
    /// Real seconds for the whole exchange.
    double timeout = 30;
    /// A longer reply counts as none.
    std::size_t maxReplyBytes = std::size_t{16} * 1024 * 1024;
    /// Off by default, because the headers would follow to the other host.
    bool followRedirects = false;
};

struct HttpResponse {
    /// 0 when no whole reply came; `error` then says why.
    int status = 0;
    /// The words after the status ("Not Found"), where the server sent any.
    std::string reason;
    std::string body;
    std::string error;

    bool received() const { return status != 0; }
    bool ok() const { return status / 100 == 2; }
};

class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    /// `done` runs once, in a later `pump`, unless `owner` is gone by then. The request is carried out either way.
    void send(const Lifetime& owner, HttpRequest request, Completion done = {});
    /// Waits for the reply. For worker threads and for last words at exit.
    static HttpResponse sendBlocking(HttpRequest request);

    int pending() const;
    void pump();
    /// Sleeps until a pending request can go on, at most `milliseconds`.
    void wait(int milliseconds);

    /// Percent-encodes a text for use inside a URL.
    static std::string escape(std::string_view text);

    /// From now on, in every thread, https trusts this certificate (PEM) alone, as settings.json's `serverCertificate`
    /// pins the one that a host made for itself. Empty: the system's authorities again.
    static void trustOnly(std::string certificate);

private:
    class Transfer;

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
