// Requests and replies of the object database's REST interface.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/platform/Http.h"

struct ParseRequest {
    /// The optional headers. The application id is always sent.
    enum Header : unsigned { kKey = 1, kInstallation = 2, kRevocable = 4, kJson = 8 };
    static constexpr double kDefaultTimeout = 30;

    std::string method = "POST";
    /// Below the server's address.
    std::string path;
    unsigned headers = kKey | kJson;
    std::optional<std::string> body = {};
    // Each is sent when it is not empty.
    std::string sessionToken = {};
    std::string socialToken = {};
    double timeout = kDefaultTimeout;
};

class ParseReply {
public:
    static constexpr int kOk = 200;
    static constexpr int kCreated = 201;

    static constexpr std::int64_t codeNoError = -1;
    /// An error without a code, or a reply that is no JSON object.
    static constexpr std::int64_t codeDumbError = -1000000000;
    static constexpr std::int64_t codeObjectNotFound = 101;
    static constexpr std::int64_t codeUsernameExists = 202;

    /// `path` names the request in the log.
    explicit ParseReply(std::string path, engine::HttpResponse response = {});

    int status() const { return response_.status; }
    const std::string& text() const { return response_.body; }
    /// The parsed body, whatever it holds.
    const engine::Json& json() const;
    /// The backend's own code, whatever the status.
    std::int64_t errorCode() const;

    // These two leave a warning when they answer false.
    bool isValidResponse(int expectedStatus) const;
    /// The status is as expected and the body is an object without an error.
    bool passed(int expectedStatus = kOk) const;

private:
    std::string path_;
    engine::HttpResponse response_;
    mutable std::shared_ptr<const engine::Json> json_;
};

/// One application on one server. It holds no state, so a reply may outlive it.
class ParseRest {
public:
    using OnReply = std::function<void(const ParseReply&)>;

    /// Without a `root`, or with one that is not secure, every request fails.
    ParseRest(std::string root, std::string appId, std::string keyHeader, std::string key);

    bool hasAddress() const { return !root_.empty(); }
    engine::HttpRequest makeRequest(const ParseRequest& request) const;
    void send(const ParseRequest& request, OnReply done) const;
    /// Downloads from an address that a reply named. Only the server's own origin is sent our keys.
    void getFile(const std::string& url, OnReply done) const;

private:
    std::string root_;
    std::string appId_;
    std::string keyHeader_;
    std::string key_;
};
