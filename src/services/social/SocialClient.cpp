/*
 * Logs a player in through the system browser and sends requests with the token this brings. login
 * opens a loopback redirect and the network's dialog; the code that comes back goes to redeem,
 * which trades it for a token, keeps that in memory and stores the reply for the next run.
 * Whatever way an attempt ends, it goes through endLogin, which clears the attempt's state and
 * answers the caller later. send adds the token and logs out when the network refuses it.
 */
#include "services/social/SocialClient.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <nlohmann/json.hpp>

#include "backend/rest/WebCall.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "services/social/LoopbackRedirect.h"

using namespace engine;

namespace {

constexpr const char* kStoredLogin = "social-login";
constexpr std::size_t kNonceBytes = 32;
constexpr std::size_t kMaxReplyBytes = std::size_t{4} << 20;
constexpr int kUnauthorized = 401;

std::string encodeForm(const SocialRequest::Fields& fields) {
    std::string text;
    for (const auto& [name, value] : fields)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", name, Http::escape(value));
    return text;
}

// Each part opens with two dashes and the boundary, and the last line closes with two more. Names
// and contents go in raw; a random boundary keeps the picture's bytes from being taken for the end
// of a part.
std::string encodeMultipart(const SocialRequest::Picture& picture, const SocialRequest::Fields& fields,
                            const std::string& boundary) {
    const std::string head = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    std::string body = fmt::format("{}\"{}\"; filename=\"{}\"\r\nContent-Type: image/png\r\n\r\n{}\r\n", head,
                                   picture.field, picture.fileName, picture.png);
    for (const auto& [name, value] : fields) body += fmt::format("{}\"{}\"\r\n\r\n{}\r\n", head, name, value);
    return body + "--" + boundary + "--\r\n";
}

HttpRequest toHttp(const SocialRequest& request) {
    HttpRequest http;
    http.url = SocialClient::address() + request.query;
    http.maxReplyBytes = kMaxReplyBytes;
    if (request.picture) {
        const std::string boundary = secureRandomHex(kNonceBytes);
        http.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
        http.body = encodeMultipart(*request.picture, request.form, boundary);
    } else if (!request.form.empty()) {
        http.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        http.body = encodeForm(request.form);
    }
    if (http.body) http.method = "POST";
    return http;
}

SocialResult toResult(const HttpResponse& response) {
    if (response.ok()) return {.body = response.body};
    return {.error = response.received() ? fmt::format("status {}", response.status) : "no reply"};
}

/// Only whoever knows the verifier can redeem a code that was given out for this challenge (RFC 7636).
std::string challengeOf(const std::string& verifier) {
    constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size());
    std::array<char, sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, kVariant)> text{};
    // The 32 bytes of the hash make 43 characters without padding, and the buffer has one more for
    // the closing zero. The text is copied into the returned string before the buffer goes.
    return sodium_bin2base64(text.data(), text.size(), hash.data(), hash.size(), kVariant);
}

// Reads both a fresh reply and the stored one, which is the same text. Without a token or a user
// id there is no grant.
std::optional<SocialClient::AccessToken> readGrant(const std::string& text) {
    const Json grant = json::parse(text);
    SocialClient::AccessToken token{json::getString(grant, "access_token"), json::getString(grant, "user_id"), {}};
    if (token.text.empty() || token.userId.empty()) return std::nullopt;
    const std::string scope = json::getString(grant, "scope");
    // For "name,mail" the first round takes 0 to 4 and the next starts at 5; with no separator
    // left, npos is cut to the length, 9, and start becomes 10, which ends the loop.
    for (std::size_t start = 0; start < scope.size();) {
        const std::size_t end = std::min(scope.find_first_of(", ", start), scope.size());
        token.permissions.push_back(scope.substr(start, end - start));
        start = end + 1;
    }
    return token;
}

}  // namespace

SocialClient::SocialClient() {
    if (!address().empty()) accessToken_ = readGrant(platform().credentials().get(kStoredLogin).value_or(""));
}

SocialClient::~SocialClient() {
    cancelLogin();
}

std::string SocialClient::address() {
    std::string address = platform().settings().get("socialAddress");
    if (address.ends_with('/')) address.pop_back();
    return web::isSecure(address) ? address : "";
}

std::string SocialClient::appId() {
    return platform().settings().get("socialAppId");
}

bool SocialClient::openDialog(const std::string& name, const SocialRequest::Fields& parameters) {
    return !address().empty() &&
           platform().device().openUrl(fmt::format("{}/dialog/{}?{}", address(), name, encodeForm(parameters)));
}

void SocialClient::login(const std::vector<std::string>& permissions, OnResult done) {
    // The old attempt must end before onLogin_ is replaced, or the new caller would be told of the
    // cancel.
    cancelLogin();
    onLogin_ = std::move(done);
    if (address().empty()) return endLogin({.error = "there is no social network"});

    const std::string state = secureRandomHex(kNonceBytes);
    const std::string verifier = secureRandomHex(kNonceBytes);
    redirect_ = std::make_unique<LoopbackRedirect>(state, [this, verifier](const LoopbackRedirect::Parameters& answer) {
        const auto code = answer.find("code");
        // A wait that ran out and a redirect without a code both count as a cancel, not as an
        // error.
        if (code == answer.end()) return cancelLogin();
        // OAuth wants the same redirect_uri here as in the dialog, so redirect_ has to live until
        // this form is built.
        redeem({{"grant_type", "authorization_code"},
                {"client_id", appId()},
                {"redirect_uri", redirect_->url()},
                {"code", code->second},
                {"code_verifier", verifier}});
    });
    const SocialRequest::Fields parameters{{"response_type", "code"},
                                           {"client_id", appId()},
                                           {"redirect_uri", redirect_->url()},
                                           {"scope", fmt::to_string(fmt::join(permissions, ","))},
                                           {"state", state},
                                           {"code_challenge", challengeOf(verifier)},
                                           {"code_challenge_method", "S256"}};
    if (redirect_->url().empty() || !openDialog("oauth", parameters))
        endLogin({.error = "the login page cannot be opened"});
}

void SocialClient::redeem(const SocialRequest::Fields& form) {
    web::send(toHttp({.query = "/oauth/access_token", .form = form}),
              loginAttempt_.guard([this](const HttpResponse& response) {
                  auto token = response.ok() ? readGrant(response.body) : std::nullopt;
                  if (!token) return endLogin({.error = "the network gave no token"});
                  accessToken_ = std::move(token);
                  platform().credentials().set(kStoredLogin, response.body);
                  endLogin({});
              }));
}

void SocialClient::cancelLogin() {
    endLogin({.cancelled = true});
}

// Tells nobody when no login is waiting, so the destructor, login and logout can call it at any
// time. The callback is moved out first, so it is told once and may start another login when it
// runs. An access token from before stays.
void SocialClient::endLogin(const SocialResult& result) {
    redirect_.reset();
    loginAttempt_.revoke();
    if (onLogin_) web::later([done = std::exchange(onLogin_, {}), result] { done(result); });
}

void SocialClient::logout() {
    cancelLogin();
    accessToken_.reset();
    // Removed from the store as well, or the next run would pick the login up again.
    platform().credentials().remove(kStoredLogin);
}

void SocialClient::send(const SocialRequest& request, OnResult done) {
    HttpRequest http = toHttp(request);
    const std::string sentToken = accessToken_ ? accessToken_->text : "";
    if (accessToken_) http.headers.emplace_back("Authorization", "Bearer " + sentToken);
    web::send(std::move(http), [this, self = token(), sentToken, done = std::move(done)](const HttpResponse& response) {
        // The reply may belong to an older login: if token A was sent and B is held by now, A's
        // 401 must not log B out. alive() is asked before any member is touched, since the client
        // may be gone; done runs in either case.
        if (response.status == kUnauthorized && self.alive() && accessToken_ && accessToken_->text == sentToken)
            logout();
        done(toResult(response));
    });
}
