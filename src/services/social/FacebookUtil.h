// The game's side of the social network: login, the player's name and friends, pictures, sharing and app events.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/SlimUser.h"
#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"

class SocialClient;
struct SocialResult;
struct SocialRequest;

/// Callbacks may be empty. They run once, unless their `owner` is gone, and report failure when the network has no
/// address in the settings.
class FacebookUtil : public engine::Lifetime {
public:
    using Owner = const engine::Lifetime&;
    using OnResult = std::function<void(bool)>;
    /// Null when there is no list.
    using Friends = std::shared_ptr<std::vector<SlimUser>>;
    using OnFriends = std::function<void(Friends)>;
    using OnName = std::function<void(std::string name, std::string mail)>;
    using OnBody = std::function<void(std::optional<std::string>)>;
    using OnLogin = std::function<void(const std::string& id, const std::string& name, const std::string& mail)>;

    /// The friends of the current login.
    Friends cachedFriends;

    /// Resumes the login of an earlier run, if there is one. Every login is told to `Main::onFacebookLogin`.
    FacebookUtil();
    explicit FacebookUtil(OnLogin onLogin);
    ~FacebookUtil();

    /// The settings name a network.
    static bool available();
    /// The public address of someone's large picture; empty without a network or for a malformed id.
    static std::string pictureUrl(std::string_view id);

    bool loggedIn() const;
    /// Empty when nobody is logged in.
    std::string myID() const;
    /// The proof of the login, for the backend. Never log it.
    std::string accessToken() const;
    bool hasFriends() const { return cachedFriends != nullptr; }
    bool hasUserId() const { return !myID().empty(); }
    bool hasFriendsPermission() const;
    const std::string& name() const { return _name; }
    const std::string& mail() const { return _mail; }

    /// Logs in if need be, learns the player's name, and starts fetching the friends.
    void loginFetchName(Owner owner, OnResult fn);
    void login(Owner owner, OnResult fn);
    /// Asks for the friends permission alone.
    void login2(Owner owner, OnResult fn);
    bool waitingForBrowser() const;
    /// Ends a login that is waiting for the browser; it answers false.
    void cancelLogin();
    void logout();

    /// Each text is empty when the network does not give it.
    void requestName(Owner owner, OnName fn);
    /// A cached list is handed over at once.
    void requestFriends(Owner owner, OnFriends fn, bool forceUpdate);
    /// Answers the bytes of the picture file.
    void downloadPic(Owner owner, const std::string& id, OnBody fn, int w, int h);
    void shareScreenshot(Owner owner, const std::string& png, OnResult fn);
    /// Opens the network's share dialog in the browser. `fn` is told at once whether it opened.
    void shareLink(const std::string& url, const OnResult& fn = {});

    void sendGameStart(std::string_view mode, std::string_view lang, std::string_view diff);
    void sendGameComplete(std::string_view mode, std::string_view lang, std::string_view diff);
    void sendSelectMode(std::string_view mode, std::string_view lang);
    void sendAdventureLog(int level, std::string_view lang);

private:
    void loginWith(const std::vector<std::string>& permissions, OnResult fn);
    void continueLogin(const OnResult& done);
    void fetchName(OnName done);
    void forgetPerson();
    void sendAppEvent(const std::string& name, const engine::Json& parameters);
    /// `callback` gets a body only while this wrapper exists and the same person is logged in.
    void api(const SocialRequest& request, OnBody callback);
    static bool resultCB(const SocialResult& result, std::string_view query);

    std::unique_ptr<SocialClient> client_;
    OnLogin onLogin_;
    std::string _name;
    std::string _mail;
};
