// The controller's account glue: the backend login and its retry, the cloud copy, and the social account.
#include "backend/DBParse.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "core/util/BLOB.h"
#include "core/util/Util.h"
#include "daily/LeaderboardOverview.h"
#include "daily/tab/DailyTabHandler.h"
#include "lobby/newLobby.h"
#include "puzzle/Logic.h"
#include "puzzle/PuzzleOption.h"
#include "services/social/FacebookUtil.h"

namespace {

constexpr int kSignUpTries = 3;
constexpr float kLoginRetrySeconds = 10;

void settleAccountSearch() {
    Prefs::deleteKey(Prefs::key_account_search_pending);
}

}  // namespace

struct Main::OtherAccount : DBParse::UserRow {};

void Main::connectBackend() {
    db = std::make_shared<DBParse>();
    loginDB();
}

void Main::loginDB(std::function<void(bool)> callback) {
    db->fieldName = me->name();
    db->fieldUsername = me->id();
    const bool hasAccount = db->isAuthorized();
    if (!callback) callback = [this, hasAccount](bool pass) { dbConnectResult(hasAccount ? "login" : "auth", pass); };
    // The client owns these answers, so that one that has been replaced cannot speak for its successor.
    if (hasAccount) {
        db->login(*db, std::move(callback), false);
    } else {
        db->auth(*db, std::move(callback), BLOB::playerNamePrefix, kSignUpTries);
    }
}

void Main::dbConnectResult(const std::string& via, bool pass) {
    Util::warn("DB: {0} {1}", via, pass ? "pass" : "fail");
    pass ? onLoggedIn() : retryMissedBackend();
    Util::log("connected db");
    Util::timed("init lad", [this] { initLeaderboard(); });
    if (pass) downloadOverviews();
    Util::timed("init fac", [this] { fu = std::make_shared<FacebookUtil>(); });
}

void Main::onLoggedIn() {
    takeAccountIdentity();
    if (!me->facebookId().empty()) mergeCloudSave();
}

// Unlike the retry after a start without network, this is no new launch: the client and the social login stay.
void Main::retryMissedBackend() {
    if (!db->missedBackend()) return;
    loginRetry_.revoke();
    const std::function<void()> retry = db->guard([this] {
        if (!db->missedBackend() || !Util::hasNet()) return retryMissedBackend();
        loginDB([this](bool pass) {
            if (!pass) return retryMissedBackend();
            onLoggedIn();
            initLeaderboard();
            downloadOverviews();
        });
    });
    after(kLoginRetrySeconds, loginRetry_.guard(retry));
}

void Main::retryFailedLogin() {
    if (db->isLoggedIn() || db->isLoggingIn()) return;
    // Without a network at the start there was no first attempt.
    if (!fu) return loginDB();
    loginDB([this](bool pass) {
        if (!pass) return retryMissedBackend();
        onLoggedIn();
        downloadOverviews();
    });
}

// The daily screens then open on days that are known already, and a lobby that opened before the login builds its
// daily tab now.
void Main::downloadOverviews() {
    for (PuzzleOption& option : hierarchy().logic->puzzleModes) {
        if (option.dailyOverview) option.dailyOverview->download(option);
    }
    if (hierarchy().newLobby) hierarchy().newLobby->dailyTabHandler.loggedIn();
}

void Main::takeAccountIdentity() {
    me->id(db->fieldUsername);
    // A name that the player gave while the login was under way is newer than the account's, and others are to see it.
    if (!me->name().empty() && me->name() != db->fieldName) {
        db->fieldName = me->name();
        db->updateUser(*db, {}, "the player's own name");
    } else {
        me->name(db->fieldName);
    }
    me->toPrefs();
}

void Main::mergeCloudSave() {
    db->getPrefs(*db, [this](const std::optional<std::string>& text) {
        if (const auto copy = FatUser::tryFromJson(text.value_or(""), true, true)) {
            me->pickMostRecentButRespectLocal(*copy, false);
        } else {
            Util::warn("no remote prefs, using local instead of the most-recent");
        }
    });
}

void Main::scheduleLoginRetry() {
    after(kLoginRetrySeconds, [this] { tryLoginToNetwork(); });
}

void Main::tryLoginToNetwork() {
    if (!Util::hasNet()) {
        Util::debug("tryLoginToNetwork  internetReachabilitiy : NotReachable ");
    } else if (db && db->isLoggedIn()) {
        return;
    } else if (!db || !db->isLoggingIn()) {
        // The stored record is the one in memory, so it is not read again under the screens that are showing it.
        Util::timed("init bdb", [this] {
            ++me->stats2.numLaunches;
            connectBackend();
        });
    }
    scheduleLoginRetry();
}

void Main::onFacebookLogin(const std::string& id, const std::string& name, const std::string& mail) {
    const bool firstLink = !me->stats2.connectedFacebook || Prefs::hasKey(Prefs::key_account_search_pending);
    if (firstLink) lookForOtherAccount(id);
    if (!me->stats2.connectedFacebook) {
        me->stats2.connectedFacebook = true;
        me->checkAchievementsByCategory(Milestone::Category::connectFacebook);
        Util::debug("facebook first login {0} => {1}", name, id);
    }
    me->setFacebookUser(id, name, mail);
    me->toPrefs();
    // Friends find the player's daily scores by the social id that the account has proved with the network's token
    // (the search proves it) and that its row names. Both are brought up to date at every login, so that a score
    // posted before the next save, or after a change of social account, is not filed without it. A first link does
    // so once its search has settled, since the player may take over another account.
    if (!firstLink && db) {
        db->queryUserWithFacebookId(
            *db, [](const DBParse::UserSearch& /*search*/) {}, id);
        db->updateUser(*db, {}, "the player's social account");
    }
}

// A search that breaks off anywhere before the player's choice has taken effect is repeated at the next social login,
// or the online progress would never be offered.
void Main::lookForOtherAccount(const std::string& socialId) {
    Prefs::setBool(Prefs::key_account_search_pending, true);
    const auto searched = [this](const DBParse::UserSearch& search) {
        if (search.found) return facebookUserAlreadyExistsGetPrefs({*search.found});
        if (search.answered) keepDeviceAccount();
    };
    db->queryUserWithFacebookId(*db, searched, socialId);
}

void Main::facebookUserAlreadyExistsGetPrefs(const OtherAccount& account) {
    if (account.prefs.empty()) return keepDeviceAccount();
    const auto downloaded = [this, account](const std::optional<std::string>& text) {
        facebookUserAlreadyExists(account, text.value_or(""));
    };
    db->getPrefs(*db, downloaded, account.prefs);
}

void Main::facebookUserAlreadyExists(const OtherAccount& account, const std::string& prefsText) {
    const auto online = FatUser::tryFromJson(prefsText, false, false);
    if (!online) return;
    askWhichAccount(*online, guard([this, account](bool selectOnline) { replaceUser(account, !selectOnline); }));
}

void Main::replaceUser(const OtherAccount& account, bool keepDevice) {
    showBusy(true);
    Util::warn("replacing user");
    if (keepDevice) keepDeviceAccount();
    const auto replaced = [this, online = account.username](bool pass) {
        showBusy(false);
        // The account is adopted before the login to it, which may fail alone.
        if (me->id() == online) settleAccountSearch();
        if (pass) {
            takeAccountIdentity();
        } else if (me->id() == online) {
            retryMissedBackend();
        }
        Util::warn(pass ? "user replace pass" : "user replace fail, a popup mabe?");
    };
    db->replaceUserWithInternal(*db, replaced, account, keepDevice);
}

// A score posted before the next cloud save is then filed under the social id too.
void Main::keepDeviceAccount() {
    settleAccountSearch();
    db->updateUser(*db, {}, "the player's social account");
}
