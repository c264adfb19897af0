// The cloud save of DBParse, the switch to the player's other account, and screenshot uploads.
#include <nlohmann/json.hpp>

#include "backend/BackendHost.h"
#include "backend/DBParse.h"
#include "backend/Replies.h"
#include "backend/rest/ParsePaths.h"
#include "backend/rest/ParseRest.h"
#include "backend/rest/WebCall.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "core/util/Util.h"
#include "engine/base/Log.h"

using namespace engine;
using namespace parsePath;

// Moves the player's progress between this device and the backend. An upload stores the file
// first, then points the user row at it, and only then updates the preferences that getPrefs
// reads. A switch of account downloads the other save, sets a new password on that account, and
// then adopts it and logs in again. The switch rewrites the same credentials and userObjectId that
// login uses, so its order matters. Screenshots use the same file upload but end in a row of their
// own.
void DBParse::setPrefs(Owner owner, std::string playerJson, OnResult callback) {
    addFile(prefixPrefs, std::move(playerJson), ".txt",
            [this, self = token(), done = web::answerTo(owner, std::move(callback))](const std::string& url,
                                                                                     const std::string& name) {
                // The token is tested first, because the next step uses this client's members. An
                // empty address or name means that the upload failed, and the row then keeps its
                // previous save.
                if (self.alive() && !url.empty() && !name.empty()) return replaceUserPrefsFile(*this, url, name, done);
                log::warning("db-parse: add user-prefs-file fail!");
                done(false);
            });
}

void DBParse::replaceUserPrefsFile(Owner owner, const std::string& url, const std::string& name, OnResult callback) {
    const FatUser& player = host_.player();
    // The fields are fixed now, unlike in updateUser, so later changes to the player do not reach
    // this request.
    Json fields{{"prefs", url}, {"name", player.name()}, {"fbID", player.facebookId()}, {"fbMail", player.mail()}};
    updateOwnRow([fields = std::move(fields)] { return fields; },
                 [self = token(), url, name, done = web::answerTo(owner, std::move(callback))](bool pass) {
                     if (!pass) log::warning("db-parse: replace user prefs url fail");
                     // The preferences follow the row only after it has changed. After a failure
                     // getPrefs goes on fetching the previous save. A destroyed client writes
                     // nothing, as its successor uses the same keys.
                     if (pass && self.alive()) {
                         Prefs::setStr(prefsFileNameKey, name);
                         Prefs::setStr(prefsFileUrlKey, url);
                     }
                     done(pass);
                 });
}

void DBParse::getPrefs(Owner owner, OnText callback) {
    getPrefs(owner, std::move(callback), Prefs::getStr(prefsFileUrlKey));
}

void DBParse::getPrefs(Owner owner, OnText callback, const std::string& url) {
    if (url.empty()) return log::warning("db-parse: unable to find prefs object id");
    log::warning("db-parse: getting prefs file");
    rest_->getFile(url, [done = web::answerTo(owner, std::move(callback))](const ParseReply& reply) {
        // None stands for a failed download, which the caller can thus tell from a text.
        done(reply.isValidResponse(ParseReply::kOk) ? std::optional(reply.text()) : std::nullopt);
    });
}

void DBParse::queryUserWithFacebookId(Owner owner, std::function<void(UserSearch)> callback,
                                      const std::string& socialId) {
    // For the id "42" this gives {"where":{"fbID":"42"}}, sent as the body of the GET.
    const std::string query = json::dump({{"where", {{"fbID", socialId}}}});
    log::debug("db-parse: queryUserWithFacebookId: [{}] q:[{}]", socialId, query);
    const ParseRequest request{
        .method = "GET", .path = prefixUsersBare, .body = query, .socialToken = host_.socialToken()};
    sendSignedIn([request] { return request; },
                 [this, self = token(), done = web::answerTo(owner, std::move(callback))](const ParseReply& reply) {
                     // The default result has answered false, so a failed request is not mistaken
                     // for "no such account".
                     if (!reply.passed() || !self.alive()) return done({});
                     const auto row = replies::firstUser(reply.json());
                     // When the row is the player's own, the search counts as answered but finds
                     // nothing. The comparison uses userObjectId as it is when the reply arrives.
                     done({.answered = true, .found = row && row->objectId != userObjectId ? row : std::nullopt});
                 });
}

void DBParse::replaceUserWithInternal(Owner owner, OnResult callback, const UserRow& row, bool keepDevice) {
    if (row.prefs.empty() || keepDevice) {
        log::debug("db-parse: found user but prefs url is empty");
        return host_.hideBusyIndicator();
    }
    rest_->getFile(row.prefs, [this, self = token(), row,
                               done = web::answerTo(owner, std::move(callback))](const ParseReply& reply) {
        // A failed download ends the switch before any credential, online or local, has changed.
        if (!self.alive() || !reply.isValidResponse(ParseReply::kOk)) return done(false);
        replaceUserWithPrefs(*this, reply.text(), row, done);
    });
}

void DBParse::replaceUserWithPrefs(Owner owner, const std::string& prefsText, const UserRow& row, OnResult callback) {
    const OnResult done = web::answerTo(owner, std::move(callback));
    // Going on without the online progress would let the next save overwrite it.
    std::optional<FatUser> online = FatUser::tryFromJson(prefsText, true, true);
    if (!online) {
        log::warning("db-parse: the online save is unreadable, so the account stays");
        // Deferred, so that the callback does not run inside this call, just as on the paths that
        // wait for a reply.
        return web::later([done] { done(false); });
    }

    log::debug("replace with user object: {}", row.objectId);
    // Drawn once and kept in the closure, because the account and this device must end up with the
    // same password.
    const std::string password = makePassword();
    // The path names the other account's row, not the one this device is using, and the social
    // token goes with the request.
    const ParseRequest change{.method = "PUT",
                              .path = userPath(row.objectId),
                              .body = json::dump({{"password", password}}),
                              .socialToken = host_.socialToken()};
    sendSignedIn([change] { return change; },
                 [this, self = token(), row, password, online = std::move(*online), done](const ParseReply& reply) {
                     // Up to here nothing on the device has changed, so a refusal leaves it on its
                     // present account.
                     if (!reply.passed() || !self.alive()) {
                         log::info("user replace pwd fail");
                         return done(false);
                     }
                     log::debug("user replace pwd pass, deleting previous user-row");
                     // Must come before adoptAccount, which overwrites userObjectId: afterwards
                     // this line would delete the account just taken over. Its result is only
                     // logged, and the switch goes on even if the old row remains.
                     deleteUser(*this, userObjectId,
                                [](bool pass) { Util::logPassFail("db-parse: delete previous user-row", pass); });
                     adoptAccount(row, password, online);
                     // Forced, because loginStatus may still be loggedIn from the previous
                     // account, and login would then answer true without fetching a session.
                     login(*this, done, true);
                 });
}

// The progress is taken over with the credentials, not after the login, which may fail and leave the two apart.
void DBParse::adoptAccount(const UserRow& row, std::string password, const FatUser& onlineRecord) {
    userObjectId = row.objectId;
    fieldUsername = row.username;
    // The old token belongs to the previous account; the field stays empty until the login brings
    // a new one.
    sessionToken.clear();
    setPassword(std::move(password));
    // From here getPrefs without an address downloads the adopted account's save.
    Prefs::setStr(prefsFileUrlKey, row.prefs);

    FatUser& player = host_.player();
    fieldName = player.name();
    // The record's id has to match fieldUsername, so both take the same value from the row.
    player.id(row.username);
    player.syncEpoch();
    player.pickMostRecentButRespectLocal(onlineRecord, true);
}

void DBParse::uploadScreenshot(Owner owner, std::string png, OnText callback) {
    const OnText done = web::answerTo(owner, std::move(callback));
    addFile("screenshot", std::move(png), ".png",
            [this, self = token(), done](const std::string& url, const std::string& name) {
                // Nothing has been added to the table yet, so a failed upload leaves no row
                // without a picture.
                if (!self.alive() || url.empty() || name.empty()) {
                    log::warning("db-parse: upload screenshot 1 fail!");
                    return done(std::nullopt);
                }
                addObject(prefixScreenshots, {{"screenshotUrl", url}},
                          [url, done](const std::optional<std::string>& objectId) {
                              log::warning("db-parse: upload screenshot 2 {}!", objectId ? "pass" : "fail");
                              // The object id only shows that the row was added. The caller gets
                              // the file's address, and none if the row failed, although the file
                              // itself was uploaded.
                              done(objectId ? std::optional(url) : std::nullopt);
                          });
            });
}
