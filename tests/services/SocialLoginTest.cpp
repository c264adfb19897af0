// The social login, the choice between two accounts and the account's deletion, in the running game.
#include "backend/DBParse.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "puzzle/rules/PuzzleMode.h"
#include "services/social/FacebookBtn.h"
#include "services/social/FacebookUtil.h"
#include "support/GameTest.h"
#include "support/LiveServices.h"

namespace {

// Plays against live services that the tests share, with a data folder for each device, so one
// test can meet the same online account from two installations.
class SocialLoginLive : public GameTest {
protected:
    static Main& game() { return MonoBehave::main(); }

    /// Starts the game on a device of its own, with a login button on top of whatever it shows.
    void install(const std::string& device) {
        options.platform.settingsFile = services.settingsFile();
        options.platform.dataDir = folder().path(device);
        launch();
        waitUntil([] { return game().fu && game().isGameStarted(); }, "the backend login");
        wait(kIntroSeconds);
        // Placed straight into the frame container, so a test can log in without a way through the
        // menus to a screen that has the button.
        MonoBehave::hierarchy().trFrameContainer.make<FacebookBtn>("services/FacebookBtn");
    }

    // Returns as soon as the player has the social name. On a second device the choice between the
    // two accounts is still to come then.
    void logIn() {
        tap("btnSocial");
        LiveServices::pickSocialAccount("1002");
        waitUntil([] { return game().me->name() == "Ben Okafor"; }, "the social name");
    }

    /// Leaves an account with 7777 coins and 1265 of level 24's 2550 experience points on the backend, and answers
    /// its id.
    std::string saveOnline() {
        // The tests share one backend and one social account, so a record left by an earlier test
        // could turn this first login into a choice between two accounts.
        services.sql("DELETE FROM \"_User\" WHERE \"fbID\" = '1002'");
        install("first");
        logIn();
        game().me->numCoins(7777);
        game().me->level(24);
        game().me->xp(1265);
        bool saved = false;
        game().db->setPrefs(game(), game().me->toPrefs(), [&](bool pass) { saved = pass; });
        waitUntil([&] { return saved; }, "the cloud save");
        return game().me->id();
    }

    // The column names the account to keep: "other" for the online one, "local" for the one made
    // on this device. The continue button must stay dead until a column is selected.
    void chooseOnSecondDevice(const std::string& column) {
        install("second");
        logIn();
        waitFor("PopupFacebook");
        wait(2);
        EXPECT_EQ(textOf("other/txtCoins"), "7,777");
        EXPECT_FALSE(see("btnContinue").value().tappable);
        EXPECT_EQ(overflowing(), std::vector<std::string>());
        tap(column + "/btnSelect");
        tap("btnContinue");
        wait(3);
        EXPECT_TRUE(see("btnSocial").value().tappable);
    }

    static constexpr double kIntroSeconds = 6;
    LiveServices& services = LiveServices::shared();
};

TEST_F(SocialLoginLive, TheOnlineAccountCanBeTakenOverAndDeleted) {
    const std::string online = saveOnline();
    chooseOnSecondDevice("other");
    EXPECT_EQ(game().me->id(), online);
    EXPECT_EQ(game().me->numCoins(), 7777U);
    EXPECT_EQ(game().me->name(), "Ben Okafor");

    // Asserted first, since the picture's absence after the deletion proves nothing unless it was
    // there before.
    ASSERT_TRUE(engine::platform().files().exists("1002.png"));
    bool deleted = false;
    game().db->deleteAccount(game(), [&](bool pass) { deleted = pass; });
    waitUntil([&] { return deleted; }, "the deletion");
    EXPECT_FALSE(engine::platform().files().exists("1002.png"));
    EXPECT_FALSE(game().fu->loggedIn());
}

TEST_F(SocialLoginLive, ASearchThatFailedIsRepeatedUntilThePlayerHasChosen) {
    const std::string online = saveOnline();
    install("second");
    // Changed after install() has had its backend login, so the device already has an account of
    // its own and the social login that follows meets the new DBParse.
    engine::platform().settings().set("prefixRoot", "");
    game().db = std::make_shared<DBParse>();
    logIn();
    wait(2);

    // Starts over with the options that install() set, thus on the same data folder. The popup has
    // to come without another login.
    launch();
    waitFor("PopupFacebook");
    wait(kIntroSeconds);
    tap("other/btnSelect");
    tap("btnContinue");
    wait(3);
    EXPECT_EQ(game().me->id(), online);
    EXPECT_FALSE(Prefs::hasKey(Prefs::key_account_search_pending));
}

TEST_F(SocialLoginLive, ARecordTakenOverOnTheMatchScreenShowsTheSameFiguresThereAsOnTheProfile) {
    saveOnline();
    // The settings file is still the one that install() set within saveOnline(), so just the
    // folder has to change.
    options.platform.dataDir = folder().path("second");
    enterLobby();
    waitUntil([] { return game().fu && game().isGameStarted(); }, "the backend login");
    openMode(PuzzleMode::multiplayer);
    tap("conAvatar/btnSocial");
    LiveServices::pickSocialAccount("1002");
    waitFor("PopupFacebook");
    wait(2);
    tap("other/btnSelect");
    tap("btnContinue");
    wait(3);
    EXPECT_EQ(textOf("conXP/txtXP"), "1,265/2,550 XP");
    EXPECT_EQ(textOf("conXP/txtLevel"), "LEVEL 24");

    tap("btnHeaderBack");
    waitFor("newLobby");
    tap("Home_Baseline");
    tap("btnSideMenu");
    tap("mainMenu/btnProfile");
    waitFor("MainProfile");
    EXPECT_EQ(textOf("MainProfile/txtXP"), "1,265/2,550 XP");
}

TEST_F(SocialLoginLive, KeepingTheDeviceAccountLoggingOutAndCancellingLeaveTheGamePlayable) {
    const std::string online = saveOnline();
    chooseOnSecondDevice("local");
    EXPECT_NE(game().me->id(), online);
    EXPECT_LT(game().me->numCoins(), 7777U);
    EXPECT_FALSE(Prefs::hasKey(Prefs::key_account_search_pending));

    EXPECT_EQ(textOf("btnSocial"), "Log out");
    tap("btnSocial");
    EXPECT_TRUE(game().me->name().starts_with("Player "));
    wait(3);
    // The first tap logged out, so this one begins a new login, which is then cancelled in the
    // hint.
    tap("btnSocial");
    tap("BrowserLoginHint/btnCancel");
    wait(3);
    EXPECT_TRUE(see("btnSocial").value().tappable);
    EXPECT_EQ(textOf("btnSocial"), "Log in");
}

}  // namespace
