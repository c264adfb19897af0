// The application controller: it starts the game, owns the long-lived services, and is where they meet the player
// record.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/QuorAct.h"
#include "core/Singleton.h"
#include "puzzle/rules/PuzzleMode.h"

class AnalyticsServices;
class CachedState;
class DBParse;
class ExceptionHandler;
class FacebookUtil;
class FatUser;
class FirebaseAbTest;
class I18n;
class MainRecordServices;
class PellanManager;
class Puzzle;
struct RoundEnd;
struct RoundOutcome;
class SocialPictures;
struct DifficultySpec;
struct LevelsArcade;
struct LevelsChallange;

class Main : public Singleton<Main> {
public:
    Main();
    ~Main() override;

    // These are never null and never move; a reload replaces what is in them.
    /// The local player. Every change to it is saved by the end of its frame.
    const std::unique_ptr<FatUser> me;
    const std::unique_ptr<CachedState> cached;
    const std::unique_ptr<FirebaseAbTest> AbTest;
    const std::unique_ptr<SocialPictures> socialPictures;

    // These are replaced while the game runs, so do not keep pointers to them.
    std::shared_ptr<I18n> i18n;
    std::shared_ptr<DBParse> db;
    /// Null until the first result of the backend login.
    std::shared_ptr<FacebookUtil> fu;
    /// The level lists of the current language.
    std::shared_ptr<LevelsArcade> levelsArcade;
    std::shared_ptr<LevelsChallange> levelsChallange;

    /// Filled once, so pointers to its entries stay good.
    std::vector<DifficultySpec> difficultySpecs;
    /// The loading screen has been shown.
    bool loadingDone = false;

    // Start-up and exit
    /// Runs the start-up steps; again after the account has been deleted.
    void init();
    /// One report to the start-up gate, from any thread.
    void DependentInitizilationCompleted();
    /// Opens the lobby, once.
    void StartGame();
    bool isGameStarted() const { return _isGameStarted; }
    /// The exit save, once.
    void atExit();
    void DisconnectMultiplayer();
    void saveState();
    void saveCache();

    // The frame loop
    /// The entry is reused once the action has ended.
    QuorAct& addAction(const engine::Lifetime& owner, QuorAct::Run run, float dur, float delay = 0,
                       QuorAct::End end = {});
    /// Runs `fn` on the main thread, one queued call a frame. May be called from any thread.
    void addDelayed(const engine::Lifetime& owner, std::function<void()> fn);

    // Language
    void setLanguage(const std::string& code, bool fetchLadder);
    void onSetLanguage();
    void initLeaderboard();

    // Rounds
    void onPuzzleStart(const Puzzle& p);
    void onPuzzleEnd(const Puzzle& p, int numWords, int score, bool isWin, int millisElapsed);
    /// Books an ended round for the player, and in a match for the opponent's copy too: statistics, coins and
    /// experience, then the cloud save. Returns what the board shows of it.
    RoundEnd bookRound(Puzzle& round, const RoundOutcome& result);
    /// How every owner of a round ends it: books it, has the board show it, then runs `next`, once.
    static std::function<void(Puzzle&, const RoundOutcome&)> roundOwner(
        std::function<void(const RoundOutcome&)> next = nullptr);
    /// Once a social account is linked: uploads the player record as the cloud save, for another device to restore.
    /// Call it after coins or experience were credited. A call made during an upload sends the record again after it.
    void saveToCloud();
    /// Null when the scene has no such entry.
    DifficultySpec* specByDifficulty(Difficulty difficulty);

    // The account
    /// Without a callback the result goes to `dbConnectResult`.
    void loginDB(std::function<void(bool)> callback = {});
    void dbConnectResult(const std::string& via, bool pass);
    void tryLoginToNetwork();
    /// For a screen that needs the backend now, ahead of the timed retry. Calls made next wait for the answer.
    void retryFailedLogin();
    void onFacebookLogin(const std::string& id, const std::string& name, const std::string& mail);

    // Services to screens
    void appUpdate(bool forced);
    void doUpdate();
    /// Brings the screens up to date with the coin balance.
    static void syncCoinDisplay();
    /// Hands over the screen as PNG bytes on the next frame.
    void screenshot(const engine::Lifetime& owner, std::function<void(std::string png)> callback);
    /// Downloads `url`. A failure is only logged.
    void webCoru(const engine::Lifetime& owner, const std::string& url,
                 std::function<void(const std::string& body)> callback);

private:
    /// The social account's other backend account, which the player may switch to.
    struct OtherAccount;

    void onCreate() override;
    void onUpdate() override;
    void onQuit();

    void initDB();
    void connectBackend();
    void scheduleLoginRetry();
    void retryMissedBackend();
    void giderosMigration();
    void initI18n();
    void initAnalytics();
    void initPrefs();

    Routine runDelayedCalls();
    Routine captureScreen(std::function<void(std::string png)> callback);

    // What the controller asks of the screens.
    static void hideDialogLayer();
    static void showLoadingScreen();
    static void startLobby();
    static void showBusy(bool busy);
    void showUpdateDialog(bool forced);
    void askWhichAccount(const FatUser& online, std::function<void(bool selectOnline)> answer);

    void takeAccountIdentity();
    void onLoggedIn();
    /// Asks for the last days of every daily table.
    void downloadOverviews();
    void mergeCloudSave();
    void lookForOtherAccount(const std::string& socialId);
    void facebookUserAlreadyExistsGetPrefs(const OtherAccount& account);
    void facebookUserAlreadyExists(const OtherAccount& account, const std::string& prefsText);
    void replaceUser(const OtherAccount& account, bool keepDevice);
    /// Ends the search with this device's account kept, and has its row name the social id that the search proved.
    void keepDeviceAccount();

    const std::unique_ptr<AnalyticsServices> analytics_;
    const std::unique_ptr<ExceptionHandler> exceptionHandler_;
    const std::unique_ptr<PellanManager> pellan_;
    /// What the records ask of the running game; theirs while this controller lives.
    const std::unique_ptr<MainRecordServices> recordServices_;
    /// Owns the preference hooks, so that a second `init` replaces them.
    engine::Lifetime prefHooks_;

    std::vector<std::unique_ptr<QuorAct>> quorActions;
    float tCleanupActions = 0;
    std::mutex delayedLock_;
    std::deque<std::function<void()>> delayedFuncs;

    static constexpr int _dependentEventCount = 1;
    std::atomic<int> _triggeredEventCount = 0;
    bool _isGameStarted = false;
    /// Owns the one login retry that may be waiting, however many screens have asked for it.
    engine::Lifetime loginRetry_;
    bool atExitCalled = false;
    bool cloudSaving_ = false;
    bool cloudSaveAgain_ = false;
};
