// A small client of the social network: the OAuth login through the system browser, its token, and graph requests.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"

class LoopbackRedirect;

struct SocialRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Picture {
        std::string field;
        std::string fileName;
        std::string png;
    };

    /// Path and query, from the first slash.
    std::string query;
    /// With fields or a picture the request is a POST of that form.
    Fields form = {};
    std::optional<Picture> picture = {};
};

struct SocialResult {
    std::string body = {};
    /// Empty when the request has passed.
    std::string error = {};
    bool cancelled = false;
};

/// Each callback runs exactly once, on a later frame, also when the client is gone by then.
class SocialClient : public engine::Lifetime {
public:
    using OnResult = std::function<void(const SocialResult&)>;

    struct AccessToken {
        std::string text;
        std::string userId;
        std::vector<std::string> permissions;
    };

    /// Picks up the token of an earlier run.
    SocialClient();
    ~SocialClient();

    /// The network's address without a final slash; empty when the settings have no secure one.
    static std::string address();
    static std::string appId();

    const std::optional<AccessToken>& accessToken() const { return accessToken_; }
    /// A login that is still waiting is cancelled.
    void login(const std::vector<std::string>& permissions, OnResult done);
    bool loggingIn() const { return onLogin_ != nullptr; }
    void cancelLogin();
    void logout();

    /// A token that the network no longer accepts is dropped.
    void send(const SocialRequest& request, OnResult done);
    /// Opens one of the network's pages in the browser.
    static bool openDialog(const std::string& name, const SocialRequest::Fields& parameters);

private:
    void redeem(const SocialRequest::Fields& form);
    void endLogin(const SocialResult& result);

    std::optional<AccessToken> accessToken_;
    std::unique_ptr<LoopbackRedirect> redirect_;
    engine::Lifetime loginAttempt_;
    OnResult onLogin_;
};
