/*
 * Runs login and account syncing against the backend that LiveServices provides. launchOnline
 * points the game at that backend before it starts and returns once the login result is in. Each
 * test then changes the player on one side, in the game or in the cloud, and waits for the other
 * side to follow.
 */
#include <gtest/gtest.h>

#include "backend/DBParse.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "support/GameTest.h"
#include "support/LiveServices.h"

namespace {

class MainLive : public GameTest {
protected:
    static Main& main() { return MonoBehave::main(); }

    void launchOnline() {
        options.platform.settingsFile = LiveServices::shared().settingsFile();
        launch();
        waitUntil([] { return main().fu != nullptr; }, "the login result");
        ASSERT_TRUE(main().db->isLoggedIn());
    }
};

TEST_F(MainLive, KeepsItsAccountAndTakesANewerCloudCopyAtTheNextStart) {
    launchOnline();
    const std::string id = main().me->id();
    EXPECT_TRUE(main().me->name().starts_with("Player "));
    waitUntil([] { return Prefs::hasKey("remote-config-cache"); }, "the remote configuration");

    // A copy is changed and uploaded, so the running player keeps the old level and level 9 can
    // reach the next start only from the cloud.
    FatUser copy = *main().me;
    copy.level(9);
    copy.syncEpoch();
    bool uploaded = false;
    main().db->setPrefs(main(), copy.toJson(), [&uploaded](bool pass) { uploaded = pass; });
    waitUntil([&uploaded] { return uploaded; }, "the upload");
    main().me->facebookId("1004");
    wait(0.1);

    launchOnline();
    EXPECT_EQ(main().me->id(), id);
    waitUntil([] { return main().me->level() == 9; }, "the cloud copy");
}

TEST_F(MainLive, ANameGivenDuringTheFirstLoginIsTheOneTheAccountKeeps) {
    options.platform.settingsFile = LiveServices::shared().settingsFile();
    launch();
    main().me->name("Ada");  // No frame has run yet, so the sign-up has not answered.
    waitUntil([] { return main().fu != nullptr; }, "the login result");
    ASSERT_TRUE(main().db->isLoggedIn());
    EXPECT_EQ(main().me->name(), "Ada");
    const std::string stored = "SELECT name FROM \"_User\" WHERE username = '" + main().me->id() + "'";
    // Asks the database itself, since the name in memory was set locally and proves nothing about
    // the account.
    waitUntil([&] { return LiveServices::shared().sql(stored) == "Ada"; }, "the account's new name");
}

}  // namespace
