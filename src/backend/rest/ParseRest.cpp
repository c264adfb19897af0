/*
 * Builds requests to the object database and judges the replies. Both send and getFile go through
 * makeRequest and then sendAs, which joins the response to a path that names it in the log. The
 * callback holds that path and the caller's function but no ParseRest, so the latter may go first.
 * A ParseReply parses its body on first need, and passed() weighs the HTTP status together with
 * the backend's error code.
 */
#include "backend/rest/ParseRest.h"

#include <nlohmann/json.hpp>

#include "backend/rest/WebCall.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

constexpr std::size_t kMaxReplyBytes = std::size_t{1} << 20;
// 8 << 20 is 8,388,608 bytes, eight times the bound for ordinary replies; getFile sets it over the
// one from makeRequest.
constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;
constexpr std::size_t kMaxLoggedError = 200;
constexpr const char* nullDictError = "null-dict-error";

void sendAs(std::string path, HttpRequest request, ParseRest::OnReply done) {
    web::send(std::move(request), [path = std::move(path), done = std::move(done)](const HttpResponse& response) {
        if (done) done(ParseReply(path, response));
    });
}

}  // namespace

ParseReply::ParseReply(std::string path, HttpResponse response)
    : path_(std::move(path)), response_(std::move(response)) {}

const Json& ParseReply::json() const {
    // Parsed once and then kept; copies made after that share the result. The cache is filled
    // without a lock.
    if (!json_) json_ = std::make_shared<const Json>(json::parse(response_.body));
    return *json_;
}

std::int64_t ParseReply::errorCode() const {
    if (!json().is_object()) return codeDumbError;
    if (!json().contains("error")) return codeNoError;
    const std::int64_t code = json::getLong(json(), "code", codeDumbError);
    // -1 stands for "no error", so a body that has an "error" and yet the code -1 must not pass as
    // a success. {"error": "x", "code": 101} gives 101; without the code it gives codeDumbError.
    return code == codeNoError ? codeDumbError : code;
}

bool ParseReply::isValidResponse(int expectedStatus) const {
    if (!response_.received()) {
        log::warning("db-parse null response for: {}", path_);
    } else if (status() != expectedStatus) {
        log::warning("db-parse status code [{}:{}] for: {}", status(), response_.reason, path_);
    }
    return status() == expectedStatus;
}

bool ParseReply::passed(int expectedStatus) const {
    const bool valid = isValidResponse(expectedStatus);
    const std::int64_t code = errorCode();
    // A body that is no object is reported here only if the status was right. With status 500 and
    // an HTML page, isValidResponse has already warned; with 200 and the same page, this is the
    // only warning.
    if (code != codeNoError && (valid || json().is_object())) {
        const std::string error = json().is_object() ? json::getString(json(), "error") : nullDictError;
        log::warning("db-parse error {:<4}:{} for request {}", code, error.substr(0, kMaxLoggedError), path_);
    }
    return valid && code == codeNoError;
}

ParseRest::ParseRest(std::string root, std::string appId, std::string keyHeader, std::string key)
    : root_(std::move(root)), appId_(std::move(appId)), keyHeader_(std::move(keyHeader)), key_(std::move(key)) {
    if (root_.empty()) return;
    // Request paths have no leading slash, so the root must end with one: "root" becomes "root/",
    // and then "root/users".
    if (!root_.ends_with('/')) root_ += '/';
    // This only warns. The address is kept, and web::send turns each request away by the same
    // test.
    if (!web::isSecure(root_)) log::warning("db-parse: a server address is neither https nor local, and is not used");
}

HttpRequest ParseRest::makeRequest(const ParseRequest& request) const {
    HttpRequest http;
    http.method = request.method;
    // Without a root the URL stays empty, which web::send does not count as secure, so the caller
    // still gets an answer, on a later frame and without a reply.
    if (hasAddress()) http.url = root_ + request.path;
    http.body = request.body;
    http.timeout = request.timeout;
    http.maxReplyBytes = kMaxReplyBytes;

    auto& headers = http.headers;
    const auto wants = [&request](ParseRequest::Header header) { return (request.headers & header) != 0; };
    headers.emplace_back("X-Parse-Application-Id", appId_);
    if (wants(ParseRequest::kKey)) headers.emplace_back(keyHeader_, key_);
    if (wants(ParseRequest::kInstallation))
        headers.emplace_back("X-Parse-Installation-Id", platform().device().uniqueId());
    if (!request.sessionToken.empty()) headers.emplace_back("X-Parse-Session-Token", request.sessionToken);
    if (wants(ParseRequest::kRevocable)) headers.emplace_back("X-Parse-Revocable-Session", "1");
    if (!request.socialToken.empty()) headers.emplace_back("X-Social-Token", request.socialToken);
    if (wants(ParseRequest::kJson)) headers.emplace_back("Content-Type", "application/json");
    return http;
}

void ParseRest::send(const ParseRequest& request, OnReply done) const {
    sendAs(request.path, makeRequest(request), std::move(done));
}

void ParseRest::getFile(const std::string& url, OnReply done) const {
    HttpRequest request = makeRequest({.method = "GET", .path = {}});
    if (hasAddress()) request.url = url;
    request.maxReplyBytes = kMaxFileBytes;
    // For a foreign origin all headers go, the application id as well as the key. This must come
    // after makeRequest, which adds them.
    if (!web::sameOrigin(url, root_)) request.headers.clear();
    // Whoever knows a file's name can read it, so the log gets no more than this.
    sendAs("files/", std::move(request), std::move(done));
}
