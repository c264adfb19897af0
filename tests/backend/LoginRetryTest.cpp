// The running game against a backend that is not there at its start.
#include "backend/DBParse.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "support/GameTest.h"
#include "support/HttpListener.h"

namespace {

class LoginRetryTest : public GameTest {
protected:
    static Main& game() { return MonoBehave::main(); }

    // The address reaches the game through its settings file, which therefore has to be written
    // before the launch. The wait ends when the first login has its result, even a failed one.
    void launchAgainst(int status, const std::string& body) {
        backend.reply(status, body);
        options.platform.settingsFile =
            folder().write("settings.json", R"({"prefixRoot":")" + backend.url("/api/") + R"("})");
        launch();
        waitUntil([] { return game().fu != nullptr; }, "the first login's result");
    }

    void openBackend() { backend.reply(201, R"({"objectId":"row1","sessionToken":"r:session"})"); }

    HttpListener backend;
};

// The game repeats the login by itself. The late success must not run the start again, so the
// social object and the launch count stay as they were.
TEST_F(LoginRetryTest, ABackendThatComesUpLaterIsLoggedInto) {
    launchAgainst(502, "<html>Bad gateway</html>");
    const auto social = game().fu;
    const auto launches = game().me->stats2.numLaunches;
    wait(15);
    openBackend();
    wait(10);
    EXPECT_TRUE(game().db->isLoggedIn());
    EXPECT_EQ(game().me->id(), game().db->fieldUsername);
    EXPECT_EQ(game().fu, social);
    EXPECT_EQ(game().me->stats2.numLaunches, launches);
}

// Waits the same 25 seconds as above with a backend that would now accept, so only the refusal can
// keep the game logged out.
TEST_F(LoginRetryTest, ARefusalIsNotRepeated) {
    launchAgainst(400, R"({"code":119,"error":"no"})");
    openBackend();
    wait(25);
    EXPECT_FALSE(game().db->isLoggedIn());
}

}  // namespace
