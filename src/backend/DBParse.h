// The game's client of the backend: the device account, the cloud save, the score tables and the reports.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"

class BackendHost;
class FatUser;
class ParseRest;
class ParseReply;
struct ParseRequest;

/// Every call returns at once and answers once, on a later frame, unless its `owner` is gone by then. A failure is
/// none, false or -1, with a warning in the log. Calls that act for the player wait for a login that is under way.
/// When the client is destroyed, requests already sent still answer; but its login, sign-up and account switch stop
/// there, so that they cannot overwrite the credentials of its successor.
class DBParse : public engine::Lifetime {
public:
    enum class LoginState { limbo = 0, loggingIn = 1, loggedIn = 2, loginFail = 3 };

    struct UserDetailSpec {
        /// Chosen by a player: show it as plain text.
        std::string name;
        /// As `Avatar::asDBInfo` writes it.
        std::string pic;
        /// The user name in the daily tables, the object id on the leader-points boards.
        std::string id;
        std::int64_t level = 0;
    };

    /// One row of a ranking. A player who is not in it has rank 0 and no details.
    struct RankSpec {
        UserDetailSpec info;
        std::int64_t score = 0;
        std::int64_t rank = 0;
    };
    using RankSpecForGlobal = RankSpec;
    using Ranks = std::optional<std::vector<RankSpec>>;

    /// The player's monthly prize. `gift` and `isClaimed` are "1" or "0", or empty when the backend sent no record.
    struct UserGiftSpec {
        std::string name;
        std::string pic;
        std::string id;
        std::string gift;
        std::string isClaimed;
        std::int64_t level = 0;
        std::int64_t rank = 0;
    };

    /// One day of a daily table.
    class OverviewSpec {
    public:
        /// 0 or less when the player has not played that day.
        std::int64_t rank = 0;
        /// The day's players. Negative marks an invalid day.
        std::int64_t count = 0;

        const std::string& date() const { return date_; }
        void date(const std::string& text) { sync(text); }
        engine::DateTime dt() const { return dt_; }
        void dt(engine::DateTime day) { sync(day); }
        void sync(const std::string& text);
        void sync(engine::DateTime day);
        void sync(std::string text, engine::DateTime day);

        bool played() const { return rank > 0 && count > 0; }
        bool isValid() const { return count >= 0; }
        bool isToday() const;

    private:
        std::string date_;
        engine::DateTime dt_;
    };
    using Overview = std::optional<std::vector<OverviewSpec>>;

    /// Where a posted time stands.
    struct Standing {
        std::int64_t count = 0;
        std::int64_t rank = 0;
    };

    /// What the backend tells of the player's other account.
    struct UserRow {
        std::string objectId;
        std::string username;
        /// The address of its cloud save; empty when it has none.
        std::string prefs;
    };

    /// The outcome of a search by social id.
    struct UserSearch {
        /// False when the backend could not be asked, so that the account may still exist.
        bool answered = false;
        std::optional<UserRow> found;
    };

    using Owner = const engine::Lifetime&;
    using OnResult = std::function<void(bool)>;
    using OnText = std::function<void(std::optional<std::string>)>;
    using OnFriendsRank = std::function<void(RankSpec user, Ranks leaderboard, Ranks friends)>;
    using OnGlobalBoard =
        std::function<void(RankSpec user, Ranks leaderboard, Ranks languageLeaderboard, RankSpec languageUser)>;

    static constexpr int invalidEpochTime = -1;
    static constexpr const char* prefsParseDBPassword = "db-parse-password";
    static constexpr const char* prefs_key_epoch_signup = "key_epoch_signup";
    static constexpr const char* prefs_key_epoch_login = "key_epoch_login";
    static constexpr const char* prefsFileUrlKey = "parse-prefs-file-url-key";
    static constexpr const char* prefsFileNameKey = "parse-prefs-file-name-key";

    std::string userObjectId;
    /// The display name.
    std::string fieldName;
    /// The account's user name, which is the player record's id.
    std::string fieldUsername;
    LoginState loginStatus = LoginState::limbo;
    LoginState loginStatusAnalyticCorvell = LoginState::limbo;

    /// A client of the running game.
    DBParse();
    explicit DBParse(BackendHost& host);
    ~DBParse();

    // The device account.
    bool isAuthorized() const { return !fieldUsername.empty() && !fieldPassword.empty(); }
    bool isLoggedIn() const { return loginStatus == LoginState::loggedIn; }
    bool isLoggingIn() const { return loginStatus == LoginState::loggingIn; }
    /// The last login or sign-up failed because the backend was not there, and not because it said no.
    bool missedBackend() const { return loginStatus == LoginState::loginFail && backendWasDown_; }
    /// Signs a new account up. A taken user name is retried `maxTries` times.
    void auth(Owner owner, OnResult callback, const std::string& namePrefix, int maxTries);
    /// Answers at once when already logged in and not `forced`.
    void login(Owner owner, OnResult callback, bool forced);
    void updateUser(Owner owner, OnResult callback, const std::string& logText);
    void sendInstallation();
    void setPassword(std::string password);
    static std::string makeId();
    static std::string randString(int length);
    /// Deletes the account with its scores and files, then the stored credentials and the cached social pictures.
    /// False when the online data remains. Clear the preferences and start again only after the answer.
    void deleteAccount(Owner owner, OnResult callback);

    // The cloud save.
    void setPrefs(Owner owner, std::string playerJson, OnResult callback);
    void replaceUserPrefsFile(Owner owner, const std::string& url, const std::string& name, OnResult callback);
    /// Downloads the save that was last uploaded or adopted. Both forms never answer when the address is empty.
    void getPrefs(Owner owner, OnText callback);
    void getPrefs(Owner owner, OnText callback, const std::string& url);
    /// Finds another account with that social id, never the player's own.
    void queryUserWithFacebookId(Owner owner, std::function<void(UserSearch)> callback, const std::string& socialId);
    /// Switches this device to the account `row`. With `keepDevice`, or when that account has no cloud save, it only
    /// hides the busy indicator and never answers.
    void replaceUserWithInternal(Owner owner, OnResult callback, const UserRow& row, bool keepDevice);
    void replaceUserWithPrefs(Owner owner, const std::string& prefsText, const UserRow& row, OnResult callback);
    void deleteUser(Owner owner, const std::string& objectId, OnResult callback);
    /// Answers the picture's public address.
    void uploadScreenshot(Owner owner, std::string png, OnText callback);

    // The score tables. Callbacks may be empty.
    /// The low 32 bits of the server's milliseconds, or `invalidEpochTime`.
    void getServerTime(Owner owner, std::function<void(int)> callback);
    void setScore(Owner owner, std::function<void(std::optional<Standing>)> callback, const std::string& table,
                  const std::string& language, const std::string& name, const std::string& pic, bool largerIsBetter,
                  std::int64_t score, std::int64_t level, engine::DateTime date);
    /// Today first.
    void getOverview30Days(Owner owner, std::function<void(Overview)> callback, const std::string& table,
                           const std::string& language);
    void getFriendsRank(Owner owner, OnFriendsRank callback, const std::string& table, const std::string& language,
                        engine::DateTime date);
    /// The callbacks run in order; after a failure only the first does. The date is UTC, "2026-03-05-17-04-59".
    void getGlobalBoardRank(Owner owner, OnGlobalBoard onRows, std::function<void(UserGiftSpec)> onGift,
                            const std::string& language, std::function<void(std::string)> onServerDate);
    void setScoreGlobalLeaderBoard(Owner owner, OnResult callback, const std::string& language, const std::string& name,
                                   const std::string& pic, std::int64_t scoreGlobal, std::int64_t scoreLanguage,
                                   std::int64_t level);
    /// Claims the prize, or acknowledges a new month without one. It passes once a month.
    void setClaim(Owner owner, OnResult callback);
    /// The relay's ticket for the player's user name or social id.
    void chatTicket(Owner owner, const std::string& userId, OnText callback);

    /// "2026-03-05".
    static std::string toDateInternal(engine::DateTime day);
    /// None when the text names no day of the calendar.
    static std::optional<engine::DateTime> fromDateInternal(std::string_view text);

    // Reports, sent and forgotten. A service without an address gets none.
    bool isLogginInToAnalytic() const { return loginStatusAnalyticCorvell == LoginState::loggedIn; }
    bool isLogginFailInToAnalytic() const { return loginStatusAnalyticCorvell == LoginState::loginFail; }
    void loginToAnalyticTool();
    void coinStatuToAnalytic(const std::string& language, std::int64_t coinsNow, std::int64_t amount,
                             const std::string& reason);
    void questToAnalytic(const std::string& language);
    void gameResultToAnalytic(const engine::Json& round);
    void difficultyToAnalytic(std::string_view mode, std::string_view difficulty, const std::string& language);
    void progressiveGameToAnalytic(std::string_view mode, int level, const std::string& language);
    void syncSessionByProduct();

private:
    using OnReply = std::function<void(const ParseReply&)>;
    using OnValue = std::function<void(const engine::Json&)>;
    /// Built only when it is sent, since the account's ids may not be known before.
    using RequestMaker = std::function<ParseRequest()>;

    void doAuth(OnResult done, int triesLeft);
    void handleAuth(const ParseReply& reply, const OnResult& done, int triesLeft);
    void handleLogin(const ParseReply& reply, const OnResult& done);
    bool takeSession(const engine::Json& reply);
    void postLogin(const OnResult& done);
    void endLogin(LoginState state, const OnResult& done);
    void noteAccountReply(const ParseReply& reply, const char* epochKey);
    double accountTimeout() const;
    void forgetAccount();
    void deleteLocalAccount();
    void adoptAccount(const UserRow& row, std::string password, const FatUser& onlineRecord);
    engine::Json profile() const;
    engine::Json rawUser() const;
    static engine::Json installation();
    static std::string makePassword();

    void sendSignedIn(RequestMaker makeRequest, OnReply done);
    void updateOwnRow(std::function<engine::Json()> makeFields, OnResult done);
    void addObject(const std::string& classPath, const engine::Json& fields, OnText done);
    void addFile(const std::string& name, std::string bytes, const std::string& extension,
                 std::function<void(std::string url, std::string name)> done);
    /// Null arguments send no body.
    void callFunction(const std::string& name, std::function<engine::Json()> makeArguments, OnReply done,
                      std::string socialToken = {});
    /// The same; `done` gets the function's result, or null.
    void getFunction(const std::string& name, std::function<engine::Json()> makeArguments, OnValue done,
                     std::string socialToken = {});
    static std::string userPath(const std::string& objectId);
    engine::Json reportHead(const std::string& language) const;

    BackendHost& host_;
    std::unique_ptr<ParseRest> rest_;
    std::string fieldPassword;
    std::string sessionToken;
    bool backendWasDown_ = false;

    struct WaitingCall {
        RequestMaker makeRequest;
        OnReply done;
    };
    std::vector<WaitingCall> waitingForLogin_;
};
