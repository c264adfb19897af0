/*
 * Logs a person in, keeps their name, mail and friends, and sends requests and app events for
 * them. The client's token decides who is logged in; what is kept belongs to that person and is
 * cleared together on a logout or a change of person. Requests that carry a result go through api,
 * which turns a failure, a cancellation or a change of person into a missing body, so callbacks
 * test for that before they touch the object. App events are sent without waiting, and their
 * failures are just logged.
 */
#include "services/social/FacebookUtil.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/rest/WebCall.h"
#include "engine/base/Log.h"
#include "services/social/SocialClient.h"

using namespace engine;

namespace {

constexpr const char* kFriendsPermission = "user_friends";
constexpr const char* kShareMessage =
    "I play Lumigrid everyday and I love it! Download:Soon #lumigrid #wordgame #fun #puzzle #lumigridapp ";

std::vector<std::string> readPermissions() {
    return {"public_profile", "email", kFriendsPermission};
}

// Null tells a failed answer from an empty one: a person without listed friends gets a list with
// no entries.
FacebookUtil::Friends readFriends(const std::string& text) {
    const Json answer = json::parse(text);
    if (answer.contains("error")) {
        log::warning("facebook friends error: {}", json::dump(answer["error"]));
        return nullptr;
    }
    const Json& entries = json::member(answer, "data");
    if (!entries.is_array()) {
        log::warning("facebook friends: the answer has no list");
        return nullptr;
    }
    log::debug("{}", text);
    auto friends = std::make_shared<std::vector<SlimUser>>();
    for (const Json& entry : entries) {
        const std::string id = json::getString(entry, "id");
        // Ids become part of picture addresses, so entries whose id fails this check are left out.
        if (!Avatar::isSafeSocialId(id)) continue;
        SlimUser& person = friends->emplace_back();
        person.setFacebookUser(id, json::getString(entry, "name"), {});
        log::warning("facebook friend {} {}", id, person.name());
    }
    return friends;
}

}  // namespace

FacebookUtil::FacebookUtil(OnLogin onLogin) : client_(std::make_unique<SocialClient>()), onLogin_(std::move(onLogin)) {
    if (!available()) return;
    log::debug("facebook init, app id {}", SocialClient::appId());
    sendAppEvent("activate_app", Json::object());
    // The name starts empty, so a login found at the start fetches it and calls onLogin_, as a new
    // one does.
    if (loggedIn()) loginFetchName(*this, [](bool pass) { log::info("facebook login resumed: {}", pass); });
}

FacebookUtil::~FacebookUtil() = default;

bool FacebookUtil::available() {
    return !SocialClient::address().empty();
}

std::string FacebookUtil::pictureUrl(std::string_view id) {
    // The id goes into the path as it stands, so one that fails the check gives an empty address,
    // as does a missing network.
    if (!available() || !Avatar::isSafeSocialId(id)) return {};
    return fmt::format("{}/{}/picture?type=large", SocialClient::address(), id);
}

bool FacebookUtil::loggedIn() const {
    return client_->accessToken().has_value();
}

std::string FacebookUtil::myID() const {
    const auto& token = client_->accessToken();
    // Empty without a login, so loginWith and api can compare persons across a login or logout.
    return token ? token->userId : "";
}

std::string FacebookUtil::accessToken() const {
    const auto& token = client_->accessToken();
    return token ? token->text : "";
}

bool FacebookUtil::hasFriendsPermission() const {
    const auto& token = client_->accessToken();
    // loginWith is content with any token, so a login can succeed without this permission.
    return token && std::ranges::count(token->permissions, kFriendsPermission) > 0;
}

void FacebookUtil::loginFetchName(Owner owner, OnResult fn) {
    continueLogin(web::answerTo(owner, std::move(fn)));
}

// Runs again after each step and does the first one still missing: a new person takes three
// passes, for the login, the name and the end. A step that fails ends it with false.
void FacebookUtil::continueLogin(const OnResult& done) {
    if (!loggedIn()) {
        return loginWith(readPermissions(), [this, done](bool pass) { pass ? continueLogin(done) : done(false); });
    }
    if (_name.empty()) {
        return fetchName([this, done](const std::string& name, const std::string& mail) {
            // The name is also empty when api gave no body because the object is gone, so no
            // member is touched before this test.
            if (name.empty()) return done(false);
            _name = name;
            _mail = mail;
            if (onLogin_) onLogin_(myID(), name, mail);
            continueLogin(done);
        });
    }
    // Fills the friend cache if it is empty; the result below does not wait for it.
    requestFriends(*this, {}, false);
    done(true);
}

void FacebookUtil::login(Owner owner, OnResult fn) {
    loginWith(readPermissions(), web::answerTo(owner, std::move(fn)));
}

void FacebookUtil::login2(Owner owner, OnResult fn) {
    loginWith({kFriendsPermission}, web::answerTo(owner, std::move(fn)));
}

void FacebookUtil::loginWith(const std::vector<std::string>& permissions, OnResult fn) {
    client_->login(permissions,
                   [this, self = token(), before = myID(), fn = std::move(fn)](const SocialResult& result) {
                       // The result is logged first, then the object is tested, since it may be
                       // gone; the callback is called either way.
                       if (!resultCB(result, "login") || !self.alive()) return fn(false);
                       const auto& token = client_->accessToken();
                       if (!token) return fn(false);
                       // Logging in again as the same person keeps the name and friends; after a
                       // switch from one person to another the first one's must not remain.
                       if (token->userId != before) forgetPerson();
                       for (const std::string& permission : token->permissions) log::debug("{}", permission);
                       fn(true);
                   });
}

bool FacebookUtil::waitingForBrowser() const {
    return client_->loggingIn();
}

void FacebookUtil::cancelLogin() {
    client_->cancelLogin();
}

void FacebookUtil::logout() {
    log::info("facebook logout");
    client_->logout();
    forgetPerson();
}

void FacebookUtil::forgetPerson() {
    _name.clear();
    _mail.clear();
    cachedFriends = nullptr;
}

void FacebookUtil::requestName(Owner owner, OnName fn) {
    fetchName(web::answerTo(owner, std::move(fn)));
}

void FacebookUtil::fetchName(OnName done) {
    api({.query = "/me?fields=name,email"}, [done = std::move(done)](const std::optional<std::string>& body) {
        // A missing body is parsed as an empty text, and continueLogin takes an empty name as
        // failure.
        const Json answer = json::parse(body.value_or(""));
        done(json::getString(answer, "name"), json::getString(answer, "email"));
    });
}

void FacebookUtil::requestFriends(Owner owner, OnFriends fn, bool forceUpdate) {
    const OnFriends done = web::answerTo(owner, std::move(fn));
    // Must come before the cache test, which would otherwise answer with the old list.
    if (forceUpdate) cachedFriends = nullptr;
    if (cachedFriends) return done(cachedFriends);
    if (!loggedIn()) return web::later([done] { done(nullptr); });
    api({.query = "/me/friends?fields=id,name,gender,installed"}, [this, done](const std::optional<std::string>& body) {
        // A missing body can also mean that the object is gone, so this test stays ahead of
        // cachedFriends.
        if (!body) return done(nullptr);
        // Screens mark friends as online in the list they were given, so two requests must end with the same one.
        if (!cachedFriends) cachedFriends = readFriends(*body);
        done(cachedFriends);
    });
}

void FacebookUtil::downloadPic(Owner owner, const std::string& id, OnBody fn, int w, int h) {
    const OnBody done = web::answerTo(owner, std::move(fn));
    if (!Avatar::isSafeSocialId(id)) return web::later([done] { done(std::nullopt); });
    log::debug("facebook[{}] downloading pic", id);
    api({.query = fmt::format("/{}/picture?width={}&height={}", id, w, h)}, done);
}

void FacebookUtil::shareScreenshot(Owner owner, const std::string& png, OnResult fn) {
    api({.query = "/me/photos",
         .form = {{"message", kShareMessage}},
         .picture = SocialRequest::Picture{"image", "lumigrid.png", png}},
        [done = web::answerTo(owner, std::move(fn))](const std::optional<std::string>& body) {
            done(body.has_value());
        });
}

void FacebookUtil::shareLink(const std::string& url, const OnResult& fn) {
    const bool opened = SocialClient::openDialog("share", {{"app_id", SocialClient::appId()}, {"href", url}});
    // Tells whether the page was opened, not whether anything was shared.
    if (fn) return fn(opened);
    if (resultCB({.error = opened ? "" : "the share page cannot be opened"}, "share")) log::info("ShareLink success!");
}

void FacebookUtil::sendGameStart(std::string_view mode, std::string_view lang, std::string_view diff) {
    sendAppEvent("GAME_START", {{"mode", mode}, {"lang", lang}, {"diff", diff}});
}

void FacebookUtil::sendGameComplete(std::string_view mode, std::string_view lang, std::string_view diff) {
    sendAppEvent("GAME_COMPLETE", {{"mode", mode}, {"lang", lang}, {"diff", diff}});
}

void FacebookUtil::sendSelectMode(std::string_view mode, std::string_view lang) {
    sendAppEvent("SELECT_MODE", {{"mode", mode}, {"lang", lang}});
}

void FacebookUtil::sendAdventureLog(int level, std::string_view lang) {
    sendAppEvent("Level Completed", {{"Level", level}, {"lang", lang}});
}

void FacebookUtil::sendAppEvent(const std::string& name, const Json& parameters) {
    if (!available()) return;
    // The callback captures nothing of the object, so it can run after the object is gone.
    client_->send({.query = "/" + Http::escape(SocialClient::appId()) + "/activities",
                   .form = {{"event", name}, {"parameters", json::dump(parameters)}}},
                  [](const SocialResult& result) { resultCB(result, "app event"); });
}

void FacebookUtil::api(const SocialRequest& request, OnBody callback) {
    log::debug("facebook api: {}", request.query);
    // The person is noted now and compared when the reply comes: a friend list asked for by A and
    // answered after B has logged in is dropped.
    client_->send(request, [this, self = token(), person = myID(), query = request.query,
                            callback = std::move(callback)](const SocialResult& result) {
        // The order matters: alive must be tested before myID, which reads the object.
        const bool usable = resultCB(result, query) && self.alive() && person == myID();
        callback(usable ? std::optional(result.body) : std::nullopt);
    });
}

bool FacebookUtil::resultCB(const SocialResult& result, std::string_view query) {
    if (!result.error.empty()) log::warning("facebook {} failed: {}", query, result.error);
    if (result.cancelled) log::warning("facebook {} was cancelled", query);
    // A cancellation counts as a failure even without an error text.
    return result.error.empty() && !result.cancelled;
}
