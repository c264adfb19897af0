/*
 * Signs in to the service and keeps records there: the user's, the session's and one per event.
 * Connecting is a chain in which a good reply starts the next step: sign-up or login, the login's
 * creation time, the user's device fields, then the session record. Operations that save something
 * ask ready() first; while no session runs, it starts that chain and the operation is dropped.
 * Session and event records carry a copy of the local user fields, so a change to the user is
 * saved there first and then in the session.
 */
#include "services/pellan/PellanConnect.h"

#include <nlohmann/json.hpp>

#include "backend/rest/ParsePaths.h"
#include "backend/rest/Secrets.h"
#include "core/settings/Prefs.h"
#include "engine/base/Log.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

using namespace engine;
using namespace parsePath;

namespace {

constexpr const char* kUsernameKey = "pellan_username";
constexpr const char* kPasswordKey = "pellan_password";
constexpr const char* kIdKey = "pellan_id";
constexpr const char* kSessions = "classes/PellanSession";
constexpr const char* kEvents = "classes/PellanEvent";
constexpr double kLastWordsTimeout = 2;

constexpr const char* removeKeys[] = {"ACL",      "objectId", "emailVerified", "updatedAt", "createdAt",
                                      "authData", "username", "password",      "email",     "sessionToken"};

/// A version 4 GUID.
std::string newGuid() {
    const auto hex = [](int digits) { return secrets::draw("0123456789abcdef", digits); };
    return fmt::format("{}-{}-4{}-{}{}-{}", hex(8), hex(4), hex(3), secrets::draw("89ab", 1), hex(3), hex(12));
}

Json dateValue(DateTime date) {
    return {{"__type", "Date"}, {"iso", date.toIso()}};
}

std::optional<DateTime> creationTime(const Json& record) {
    return DateTime::parseIso(json::getString(record, "createdAt"));
}

}  // namespace

PellanConnect::PellanConnect(std::string appId, std::string server, std::string clientKey)
    : client_(std::move(server), std::move(appId), "X-Parse-Client-Key", std::move(clientKey)),
      pellanUser_(std::make_unique<Json>(Json::object())) {}

PellanConnect::~PellanConnect() = default;

void PellanConnect::Connect() {
    // A second connection beside the first would sign up a second account.
    if (connecting_ || isInitialized_ || !client_.hasAddress() || !platform().device().reachable()) return;
    connecting_ = true;
    RegisterOrLogin();
}

bool PellanConnect::ready() {
    Connect();
    return isInitialized_;
}

void PellanConnect::RegisterOrLogin() {
    std::string user = Prefs::getStr(kUsernameKey);
    std::string password = secrets::load(kPasswordKey);
    // One half of the credentials is useless without the other, so a new account is made if either
    // is missing.
    const bool isNew = user.empty() || password.empty();
    if (isNew) {
        user = newGuid();
        password = newGuid();
    }
    const ParseRequest request{
        .path = isNew ? prefixUsersBare : prefixLogin,
        .headers = ParseRequest::kKey | ParseRequest::kInstallation | ParseRequest::kRevocable | ParseRequest::kJson,
        .body = json::dump({{"username", user}, {"password", password}})};
    client_.send(request, guard([=, this](const ParseReply& reply) {
                     // A failure clears the flag, so that the next operation can connect again;
                     // success keeps it set through the rest of the chain.
                     connecting_ =
                         reply.passed(isNew ? ParseReply::kCreated : ParseReply::kOk) && creationTime(reply.json());
                     if (!connecting_) return;
                     if (isNew) {
                         // New credentials are stored once the account exists; after a failed
                         // sign-up the next try draws fresh ones.
                         Prefs::setStr(kUsernameKey, user);
                         platform().credentials().set(kPasswordKey, password);
                         Prefs::setStr(kIdKey, json::getString(reply.json(), "objectId"));
                     }
                     onSignedIn(reply.json());
                 }));
}

void PellanConnect::onSignedIn(const Json& user) {
    userId_ = json::getString(user, "objectId");
    sessionToken_ = json::getString(user, "sessionToken");
    userCreatedAt_ = creationTime(user).value_or(DateTime());
    *pellanUser_ = user;
    // These fields would otherwise be copied into the session and event records by addMeta.
    for (const char* key : removeKeys) pellanUser_->erase(key);

    // The creation time of the service's own session marks this login; since_install is counted
    // from the account's creation to it.
    client_.send({.method = "GET", .path = "sessions/me", .headers = ParseRequest::kKey, .sessionToken = sessionToken_},
                 guard([this](const ParseReply& reply) {
                     const auto created = reply.passed() ? creationTime(reply.json()) : std::nullopt;
                     connecting_ = created.has_value();
                     if (!created) return;
                     loginCreatedAt_ = *created;
                     UpdateUserMeta();
                 }));
}

void PellanConnect::UpdateUserMeta() {
    const Device& device = platform().device();
    // The country is the part after the last hyphen: "en-US" gives "US". Without a hyphen, npos +
    // 1 wraps to 0 and the whole text is kept.
    const std::string culture = device.culture();
    saveUser({{"app_platform", device.operatingSystemFamily()},
              {"app_language", device.systemLanguage()},
              {"app_country", culture.substr(culture.rfind('-') + 1)},
              {"install_date", dateValue(userCreatedAt_.date())},
              {"app_version", Device::version()},
              {"package_name", Device::packageId()}},
             [this] { StartPellanSession(); });
}

void PellanConnect::StartPellanSession() {
    client_.send(signedIn("POST", kSessions, addMeta()), guard([this](const ParseReply& reply) {
                     if (reply.passed(ParseReply::kCreated)) sessionId_ = json::getString(reply.json(), "objectId");
                     // If the creation failed, the id is still empty and saveSession just marks
                     // the change again.
                     if (sessionChanged_) saveSession();
                 }));
    // Set without waiting for the record's id: events need none, and session changes made
    // meanwhile are marked and saved when the reply comes.
    isInitialized_ = true;
    connecting_ = false;
    log::debug("Pellan session started");
}

Json PellanConnect::addMeta() const {
    Json record = *pellanUser_;
    record["user"] = {{"__type", "Pointer"}, {"className", "_User"}, {"objectId", userId_}};
    record["since_install"] = (loginCreatedAt_ - userCreatedAt_).days();
    record["install_date"] = dateValue(userCreatedAt_);
    return record;
}

ParseRequest PellanConnect::signedIn(std::string method, std::string path, const Json& body) const {
    return {
        .method = std::move(method), .path = std::move(path), .body = json::dump(body), .sessionToken = sessionToken_};
}

void PellanConnect::saveUser(const Json& fields, std::function<void()> then) {
    // The local copy changes before the request, so records made in the meantime already carry the
    // fields.
    pellanUser_->update(fields);
    // The follow-up runs whatever the reply says, so a refused save does not stop the session from
    // starting.
    client_.send(signedIn("PUT", prefixUsers + Http::escape(userId_), fields),
                 guard([then = std::move(then)](const ParseReply&) { then(); }));
}

ParseRequest PellanConnect::sessionUpdate() const {
    Json record = addMeta();
    // Absent until a play time has been reported.
    if (sessionTime_) record["session_time"] = *sessionTime_;
    return signedIn("PUT", fmt::format("{}/{}", kSessions, Http::escape(sessionId_)), record);
}

void PellanConnect::saveSession() {
    // Without an id there is no record to update; the change stays marked, and the reply to the
    // creation calls this again.
    sessionChanged_ = sessionId_.empty();
    if (!sessionChanged_) client_.send(sessionUpdate(), {});
}

void PellanConnect::updateSession() {
    if (ready()) saveSession();
}

void PellanConnect::UpdateSessionTime(int sessionTime, bool lastWords) {
    if (!ready()) return;
    sessionTime_ = sessionTime;
    // The waiting save needs the session's id; without it the change is just marked.
    if (!lastWords || sessionId_.empty()) return saveSession();
    ParseRequest request = sessionUpdate();
    request.timeout = kLastWordsTimeout;
    Http::sendBlocking(client_.makeRequest(request));
}

void PellanConnect::SendEvent(const std::string& event_name, const Json& value, const Json& props) {
    if (!ready()) return;
    Json record = addMeta();
    record["event_name"] = event_name;
    record["event_value"] = value;
    // Props that are not an object are sent as an empty one.
    record["props"] = props.is_object() ? props : Json::object();
    client_.send(signedIn("POST", kEvents, record), {});
    log::debug("Pellan event sent");
}

void PellanConnect::SaveAbTests(const std::string& abTestName, const Json& variant) {
    if (!ready()) return;
    // The whole map is sent back, since saving the field replaces it: {"a":1} with b set to 2 is
    // saved as {"a":1,"b":2}.
    Json tests = json::member(*pellanUser_, "ab_tests");
    if (!tests.is_object()) tests = Json::object();
    tests[abTestName] = variant;
    // The session record holds its own copy of the user fields, so it is saved again after the
    // user.
    saveUser({{"ab_tests", tests}}, [this, abTestName, variant] {
        updateSession();
        log::debug("Pellan ab test saved {} :{}", abTestName,
                   variant.is_string() ? variant.get<std::string>() : json::dump(variant));
    });
}

void PellanConnect::SaveAttribution(const Json& attribution) {
    if (!ready()) return;
    saveUser({{"attribution", attribution}}, [this, attribution] {
        updateSession();
        log::debug("Pellan attribution saved:{}", json::dump(attribution));
    });
}
