// The reports of DBParse to the analytics tool service and the product backend.
#include <nlohmann/json.hpp>

#include "backend/BackendHost.h"
#include "backend/DBParse.h"
#include "backend/rest/WebCall.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

using namespace engine;

namespace {

// 64 * 1024 is 65,536 bytes. Callers here look only at a reply's status and reason, never at its
// body, so a small bound costs them nothing.
constexpr std::size_t kMaxReplyBytes = std::size_t{64} * 1024;

/// One kind of report to the analytics tool service, with the lines that its outcome leaves in the log.
struct Report {
    // Replaces the POST that requestTo puts in each request; kLevel is the report that needs this.
    const char* method;
    const char* path;
    const char* passed;
    const char* failed;
};

// Both texts serve several kinds of report: a login and a completed quest leave the same line in
// the log.
constexpr const char* kSent = "User send message to analytictool succesfull";
constexpr const char* kNotSent = "analytictool login fail failed";
constexpr Report kLogin{"POST", "/user", kSent, kNotSent};
constexpr Report kCoins{"POST", "/classes/CoinProgress", "User send message to analytictool succesfull coin spend",
                        kNotSent};
constexpr Report kQuest{"POST", "/classes/Quests", kSent, kNotSent};
constexpr Report kResult{"POST", "/classes/GameResult", "GameResult send  succesfull", "GameResult send  failed"};
constexpr Report kMode{"POST", "/classes/GameMode", "GameMode send  succesfull", "GameMode send  failed"};
constexpr Report kLevel{"PATCH", "/classes/ProgressiveGames",
                        "User send message to analytictool succesfull ProgressiveGames ",
                        "analytictool login fail failed ProgressiveGames"};

// An empty string goes out as JSON null, so a player without an id or a name is not reported as
// one whose id is "".
Json textOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

/// None when the service, whose address is the setting `service`, is off.
std::optional<HttpRequest> requestTo(std::string_view service, const std::string& path, const Json& body) {
    std::string root = platform().settings().get(service);
    if (root.empty()) return std::nullopt;
    // Paths here begin with a slash, so one at the end of the root has to go: "root/" and "/user"
    // give "root/user". Just one is removed.
    if (root.ends_with('/')) root.pop_back();
    HttpRequest request;
    request.method = "POST";
    request.url = root + path;
    request.body = json::dump(body);
    request.maxReplyBytes = kMaxReplyBytes;
    return request;
}

// With the service off this returns before anything is sent, and `done` is then never called. A
// caller must not wait for it.
void send(const Report& report, const Json& body, std::function<void(bool)> done = {}) {
    auto request = requestTo("prefixRootCAT", report.path, body);
    if (!request) return;
    request->method = report.method;
    request->headers = {{"app", Conf::corvellAnalyticAppName},
                        {"secret", Conf::corvellAnalyticSecret()},
                        {"user", Conf::corvellAnalyticUser()}};
    // The reply comes on a later frame, so the report is copied into the callback. Its pointers
    // lead to string literals, which last as long as the program.
    web::send(std::move(*request), [report, done = std::move(done)](const HttpResponse& response) {
        log::debug("{}", response.ok() ? report.passed : report.failed);
        if (done) done(response.ok());
    });
}

}  // namespace

// The fields that most reports begin with; callers add their own keys to the returned object.
Json DBParse::reportHead(const std::string& language) const {
    return {{"user_id", textOrNull(userObjectId)}, {"username", textOrNull(fieldUsername)}, {"language", language}};
}

void DBParse::loginToAnalyticTool() {
    // The reply can arrive after this object is gone, hence the guard around a callback that
    // captures `this`. If the service is off, the login status stays as it was.
    send(kLogin, reportHead(host_.player().lang()), guard([this](bool pass) {
             loginStatusAnalyticCorvell = pass ? LoginState::loggedIn : LoginState::loginFail;
         }));
}

void DBParse::coinStatuToAnalytic(const std::string& language, std::int64_t coinsNow, std::int64_t amount,
                                  const std::string& reason) {
    log::debug("coin spend reason: {}", reason);
    Json body = reportHead(language);
    body["UserCoin"] = coinsNow;
    // The key's spelling goes over the wire as it stands, so correcting it would change the
    // report.
    body["CoinStatu"] = amount;
    body["reason"] = reason;
    send(kCoins, body);
}

void DBParse::questToAnalytic(const std::string& language) {
    Json body = reportHead(language);
    body["statu"] = "Quest Complete ";
    send(kQuest, body);
}

void DBParse::gameResultToAnalytic(const Json& round) {
    // Does without reportHead: the round brings its own fields, and a "user_id" among them is
    // overwritten. `round` must be a JSON object, or null, which the first key turns into one.
    Json body = round;
    body["user_id"] = textOrNull(userObjectId);
    send(kResult, body);
}

void DBParse::difficultyToAnalytic(std::string_view mode, std::string_view difficulty, const std::string& language) {
    Json body = reportHead(language);
    // Mode "classic" with difficulty "easy" is sent as "classic - easy".
    body["type"] = fmt::format("{} - {}", mode, difficulty);
    send(kMode, body);
}

void DBParse::progressiveGameToAnalytic(std::string_view mode, int level, const std::string& language) {
    Json body = reportHead(language);
    // The query is dumped to text first, so the service gets a string that holds JSON and not a
    // nested object. It names user, game type and language but not the level, which travels beside
    // it as the new value.
    body["query"] = json::dump({{"user_id", textOrNull(userObjectId)}, {"gameType", mode}, {"language", language}});
    body["gameType"] = mode;
    body["level"] = level;
    send(kLevel, body);
}

void DBParse::syncSessionByProduct() {
    const std::string path = std::string("/api/session/") + Conf::appName;
    // As with the query above, installation and profile are sent as strings of JSON inside the
    // JSON body.
    const Json body{{"installation", json::dump(installation())},
                    {"username", textOrNull(fieldUsername)},
                    {"user", json::dump(profile())},
                    {"prefs", "do we want one?"},
                    {"epoch_signup", Prefs::getStr(prefs_key_epoch_signup)},
                    {"epoch_login", Prefs::getStr(prefs_key_epoch_login)}};
    auto request = requestTo("productBackendUrl", path, body);
    if (!request) return;
    request->headers = {{"Api-Key", platform().settings().get("productBackendApiKey")}, {"Cache-Control", "no-cache"}};
    // The request is copied, not moved: the callback captures its body in the same call, and the
    // order in which arguments are evaluated is not fixed, so a move could empty the body first.
    // The callback holds no `this` and needs no guard.
    web::send(*request, [path, sent = *request->body](const HttpResponse& response) {
        if (response.ok()) return;
        log::warning("sync session by product-backend error [{}:{}] {} {}", response.status, response.reason, path,
                     sent);
    });
}
