// The device account of DBParse: sign-up, login, the user row, the installation record and deletion.
#include <nlohmann/json.hpp>

#include "backend/BackendHost.h"
#include "backend/DBParse.h"
#include "backend/rest/ParsePaths.h"
#include "backend/rest/ParseRest.h"
#include "backend/rest/Secrets.h"
#include "backend/rest/WebCall.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "core/util/Util.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "puzzle/rules/GlobalRandom.h"

using namespace engine;
using namespace parsePath;

namespace {

// Carries the account from freshly drawn credentials through sign-up and login to its deletion.
// auth and login each send one request, and both replies go through noteAccountReply and
// takeSession before endLogin settles the status and releases the calls kept in waitingForLogin_.
// The credentials, userObjectId, sessionToken and loginStatus are shared by these steps. A path
// that sets loggingIn has to reach endLogin, directly or through another attempt, or the waiting
// calls stay held.
constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Serves for user names and passwords alike. With the 62 characters above, 32 draws give about 190
// bits.
constexpr int kCredentialLength = 32;
constexpr int kNameSuffixLength = 5;
constexpr const char* kFreshNamePrefix = "Player ";
// Counts the retries after the first attempt, so 3 allows up to four sign-up requests.
constexpr int kFreshTries = 3;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr double kRetryTimeout = 5;

}  // namespace

// A length of zero or less gives an empty text: std::ssize is signed, so the comparison also holds
// for negative lengths. The draws advance the shared GlobalRandom sequence, and the same seed
// therefore gives the same text.
std::string DBParse::randString(int length) {
    std::string text;
    while (std::ssize(text) < length) text += GlobalRandom::pick(kAlphabet);
    return text;
}

std::string DBParse::makeId() {
    return randString(kCredentialLength);
}

std::string DBParse::makePassword() {
    return secrets::draw(kAlphabet, kCredentialLength);
}

// Changes the field and the stored copy together. auth sets only the field, so a password reaches
// the store once the backend has accepted it.
void DBParse::setPassword(std::string password) {
    fieldPassword = std::move(password);
    platform().credentials().set(prefsParseDBPassword, fieldPassword);
}

// Leaves fieldName alone, so a sign-up that follows keeps the player's display name. Afterwards
// isAuthorized() is false.
void DBParse::forgetAccount() {
    for (std::string* field : {&fieldUsername, &fieldPassword, &userObjectId, &sessionToken}) field->clear();
    platform().credentials().remove(prefsParseDBPassword);
}

void DBParse::auth(Owner owner, OnResult callback, const std::string& namePrefix, int maxTries) {
    // Has to come before makeId, which draws from this sequence.
    GlobalRandom::reseed(platform().clock().tickCount());
    fieldUsername = makeId();
    fieldPassword = makePassword();
    // A name that is already set survives; otherwise "Player " gets five random characters, as in
    // "Player a8K2z".
    if (fieldName.empty()) fieldName = namePrefix + randString(kNameSuffixLength);
    doAuth(web::answerTo(owner, std::move(callback)), maxTries);
}

void DBParse::doAuth(OnResult done, int triesLeft) {
    loginStatus = LoginState::loggingIn;
    Json row = rawUser();
    // rawUser leaves the password out, and a sign-up cannot do without it.
    row["password"] = fieldPassword;
    const unsigned headers =
        ParseRequest::kKey | ParseRequest::kInstallation | ParseRequest::kRevocable | ParseRequest::kJson;
    // guard ties the reply to this client: once the client is destroyed, handleAuth no longer runs
    // and the credentials stay untouched.
    rest_->send({.path = prefixUsersBare, .headers = headers, .body = json::dump(row), .timeout = accountTimeout()},
                guard([this, done = std::move(done), triesLeft](const ParseReply& reply) {
                    handleAuth(reply, done, triesLeft);
                }));
}

void DBParse::handleAuth(const ParseReply& reply, const OnResult& done, int triesLeft) {
    noteAccountReply(reply, prefs_key_epoch_signup);
    // A reply without an id or a token counts as a failure, even when its status says that the row
    // was created.
    if (reply.passed(ParseReply::kCreated) && takeSession(reply.json())) {
        log::info("db-parse: login by auth pass name:[{}] id:[{}]", fieldName, fieldUsername);
        sendInstallation();
        return postLogin(done);
    }
    log::warning("db-parse: auth failure!");
    // Only a taken name is worth another attempt. The password and display name are kept, and
    // endLogin is skipped, so waiting calls go on waiting. With triesLeft at 0 the same error ends
    // the sign-up.
    if (reply.errorCode() == ParseReply::codeUsernameExists && triesLeft > 0) {
        log::warning("random id exists, retry: {}", fieldUsername);
        // Not from the seeded sequence: whoever took this name had the same seed, and so may have the next ones too.
        fieldUsername = secrets::draw(kAlphabet, kCredentialLength);
        return doAuth(done, triesLeft - 1);
    }
    // Without a user name isAuthorized() is false, so a later login refuses at once until auth has
    // drawn a new one.
    fieldUsername.clear();
    endLogin(LoginState::loginFail, done);
}

void DBParse::login(Owner owner, OnResult callback, bool forced) {
    OnResult done = web::answerTo(owner, std::move(callback));
    // A forced login goes on even when logged in; replaceUserWithPrefs needs that, because the
    // status still describes the previous account.
    if (isLoggedIn() && !forced) return done(true);
    if (!isAuthorized()) {
        log::warning("db-parse error: auth required");
        return done(false);
    }
    // Set only after the checks above, since their early returns never reach endLogin.
    loginStatus = LoginState::loggingIn;
    const Json credentials{{"username", fieldUsername}, {"password", fieldPassword}};
    const unsigned headers = ParseRequest::kKey | ParseRequest::kRevocable | ParseRequest::kJson;
    rest_->send({.path = prefixLogin, .headers = headers, .body = json::dump(credentials), .timeout = accountTimeout()},
                guard([this, done = std::move(done)](const ParseReply& reply) { handleLogin(reply, done); }));
}

void DBParse::handleLogin(const ParseReply& reply, const OnResult& done) {
    noteAccountReply(reply, prefs_key_epoch_login);
    // A proxy can answer 404 too; only the backend's own word means that the account is gone.
    if (reply.status() == kNotFound && reply.errorCode() == ParseReply::codeObjectNotFound) {
        log::warning("db-parse: user not found, fresh start id:[{}]", fieldUsername);
        // Removes the stored password of the vanished account before a new one is drawn. The
        // original callback travels on, so the caller hears how the sign-up ended.
        forgetAccount();
        return auth(*this, done, kFreshNamePrefix, kFreshTries);
    }
    if (!reply.passed() || !takeSession(reply.json())) {
        log::warning("db-parse: login failure!");
        // The credentials are kept here, so a later login can try them again.
        return endLogin(LoginState::loginFail, done);
    }
    host_.player().createdTime(json::getString(reply.json(), "createdAt"));
    log::info("db-parse: login pass name:[{}] id:[{}]", fieldName, fieldUsername);
    // The outcome of this update is only logged and does not decide the login. A sign-up needs no
    // such call, as it has just sent the same row.
    updateUser(*this, {}, "user update @each login:");
    postLogin(done);
}

// Calls wait for the login, so a backend that stays silent must not hold them up for long again and again.
double DBParse::accountTimeout() const {
    return backendWasDown_ ? kRetryTimeout : ParseRequest::kDefaultTimeout;
}

// Runs for each sign-up or login reply before it is judged, so the time is recorded after failures
// too.
void DBParse::noteAccountReply(const ParseReply& reply, const char* epochKey) {
    // A 503 sets the flag, while a plain refusal such as 404 clears it. missedBackend() and
    // accountTimeout() both rely on this difference.
    backendWasDown_ = reply.errorCode() == ParseReply::codeDumbError || reply.status() >= kServerError;
    Prefs::setStr(epochKey, std::to_string(platform().clock().utcNow().epochSeconds()));
    syncSessionByProduct();
}

// Takes both values or neither: a reply with only one of them leaves the previous id and token as
// they were.
bool DBParse::takeSession(const Json& reply) {
    std::string id = json::getString(reply, "objectId");
    std::string token = json::getString(reply, "sessionToken");
    if (id.empty()) log::warning("db-parse: no objectId");
    if (token.empty()) log::warning("db-parse: no sessionToken");
    if (id.empty() || token.empty()) return false;
    userObjectId = std::move(id);
    sessionToken = std::move(token);
    return true;
}

void DBParse::postLogin(const OnResult& done) {
    // Must precede endLogin, which runs waiting calls and the callback; those may already rely on
    // the stored password.
    setPassword(fieldPassword);
    loginToAnalyticTool();
    endLogin(LoginState::loggedIn, done);
}

void DBParse::endLogin(LoginState state, const OnResult& done) {
    // The status changes first, because a released call that still saw loggingIn would be queued
    // again.
    loginStatus = state;
    // Emptying the member before the loop lets calls queued meanwhile collect in a new list, not
    // in the one being walked. A failed login releases the calls as well, so none is left without
    // an outcome.
    for (WaitingCall& call : std::exchange(waitingForLogin_, {}))
        sendSignedIn(std::move(call.makeRequest), std::move(call.done));
    done(isLoggedIn());
}

Json DBParse::profile() const {
    const FatUser& player = host_.player();
    // Counters travel as text: 12 used hints are sent as "12".
    return {{"appId", Device::packageId()},
            {"appVersion", Device::version()},
            {"appMarket", Conf::marketUrl},
            {"hints", std::to_string(player.stats2.numHintsUsed)},
            {"fbInvitationsCount", std::to_string(player.stats2.numFriendsInvited)},
            {"fbID", player.facebookId()},
            {"fbMail", player.mail()},
            {"name", fieldName},
            {"language", platform().device().systemLanguage()}};
}

// Without the password: sending that again would end the session.
Json DBParse::rawUser() const {
    Json row = profile();
    row["username"] = fieldUsername;
    return row;
}

void DBParse::updateUser(Owner owner, OnResult callback, const std::string& logText) {
    // The row is built when the lambda runs, so it carries the names and counters of that moment.
    updateOwnRow([this] { return rawUser(); },
                 [logText, done = web::answerTo(owner, std::move(callback))](bool pass) {
                     Util::debug("updateUser: {0} {1}", pass, logText);
                     done(pass);
                 });
}

// Reads only the device and the app's settings, so it can be sent without a session.
Json DBParse::installation() {
    Device& device = platform().device();
    return {{"timeZone", device.timeZone()},
            {"pushType", ""},
            {"GCMSenderId", ""},
            {"installationId", device.uniqueId()},
            {"deviceLanguage", device.systemLanguage()},
            {"deviceModel", device.model()},
            {"deviceName", device.name()},
            {"deviceType", device.type()},
            {"deviceID", device.uniqueId()},
            {"deviceOS", device.operatingSystem()},
            {"deviceToken", ""},
            {"channelUris", ""},
            {"appName", Conf::appName},
            {"appVersion", Device::version()},
            {"appIdentifier", Device::packageId()},
            {"parseVersion", ""}};
}

void DBParse::sendInstallation() {
    rest_->send({.path = prefixInstallations, .headers = ParseRequest::kJson, .body = json::dump(installation())},
                [](const ParseReply& reply) {
                    // The backend may create the record or update it, and each has its own success
                    // status. Any status other than kCreated is measured against kOk, so an error
                    // still fails.
                    const bool isNew = reply.status() == ParseReply::kCreated;
                    Util::logPassFail("db-parse: installation",
                                      reply.passed(isNew ? ParseReply::kCreated : ParseReply::kOk));
                });
}

void DBParse::deleteUser(Owner owner, const std::string& objectId, OnResult callback) {
    // The id is copied, because replaceUserWithPrefs changes userObjectId right after this call.
    sendSignedIn(
        [objectId] {
            return ParseRequest{.method = "DELETE", .path = userPath(objectId), .headers = ParseRequest::kKey};
        },
        [done = web::answerTo(owner, std::move(callback))](const ParseReply& reply) { done(reply.passed()); });
}

void DBParse::deleteAccount(Owner owner, OnResult callback) {
    // Local data goes whatever the backend said; the flag only reports the online part. The local
    // deletion comes before the answer, so the caller may clear the preferences then.
    const OnResult finish = [this, self = token(),
                             done = web::answerTo(owner, std::move(callback))](bool deletedOnline) {
        if (self.alive()) deleteLocalAccount();
        done(deletedOnline);
    };
    // Without credentials there is no online account to reach, so this counts as success, and the
    // local traces are still removed.
    if (!isAuthorized()) return web::later([finish] { finish(true); });

    // The deletion waits for this login, and fails with it.
    if (!isLoggedIn() && !isLoggingIn()) login(*this, {}, false);
    // userObjectId is read when the request is built, since the login started above may be what
    // supplies it.
    sendSignedIn(
        [this] {
            return ParseRequest{.method = "DELETE", .path = userPath(userObjectId), .headers = ParseRequest::kKey};
        },
        [finish](const ParseReply& reply) { finish(reply.passed()); });
}

void DBParse::deleteLocalAccount() {
    // Clears the fields in memory too, which deleteAll below does not reach.
    forgetAccount();
    loginStatus = LoginState::limbo;
    host_.forgetSocialLogin();
    platform().credentials().deleteAll();
}
