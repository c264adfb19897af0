// The client against servers that misbehave, and its reports against a recording listener.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "backend/TestDevice.h"
#include "backend/reports/ExceptionHandler.h"
#include "core/settings/Prefs.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Http.h"
#include "support/HttpListener.h"
#include "support/LogCapture.h"

using engine::DateTime;
using engine::Json;
using Text = std::optional<std::string>;

namespace {

// One canned reply serves all requests until the next server.reply call, so a test sets it before
// the calls it is meant for.
class DBParseTest : public testing::Test {
protected:
    void SetUp() override { device.useBackend(server.url("/api/")); }

    // Leaves the device with the account "row1" and the token "r:session", which later requests
    // carry. A failed ASSERT here only leaves this helper; the calling test goes on.
    void signUp() {
        server.reply(201, R"({"objectId":"row1","sessionToken":"r:session"})");
        ASSERT_TRUE(device.signIn());
    }

    // Reads the platform's credential store and not Prefs, although both use the same key.
    Text password() { return device.platform->credentials().get(DBParse::prefsParseDBPassword); }

    // Members are destroyed in reverse, so the device with its client goes first, while the log
    // and the server it talks to still exist.
    HttpListener server;
    LogCapture log;
    TestDevice device;
};

// An empty root and a plain http one are both refused before anything is sent. Every call must
// still answer exactly once, because await fails on no answer or on a second one.
TEST_F(DBParseTest, WithoutASecureAddressCallsFailQuietly) {
    for (const char* root : {"", "http://backend.example/api/"}) {
        device.useBackend(root);
        EXPECT_FALSE(device.signIn());
        // The callback takes a plain int, so failure is told by -1 and not by an empty optional.
        EXPECT_EQ(device.await<int>([&](auto done) { device.db->getServerTime(device, done); }), -1);
        EXPECT_FALSE(device.await<Text>([&](auto done) { device.db->uploadScreenshot(device, "png", done); }));
        EXPECT_EQ(device.platform->http().pending(), 0);
    }
    // A missing address is an expected state and must not show up as a logged error.
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(DBParseTest, SignUpGivesUpAfterItsTries) {
    server.reply(400, R"({"code":202,"error":"taken"})");
    EXPECT_FALSE(device.signIn());
    // signIn passes 3 to auth, which counts the repeats: one first try and three more make 4
    // requests.
    EXPECT_EQ(server.requests().size(), 4U);
    EXPECT_EQ(device.db->fieldUsername, "");
    EXPECT_FALSE(password());
}

// The account starts with its password in Prefs, and no failed login may cost the player the name
// or the password. By the end the password is found in the credential store only.
TEST_F(DBParseTest, AFailedLoginKeepsTheAccount) {
    device.me.id("veteran");
    Prefs::setStr(DBParse::prefsParseDBPassword, "from an earlier version");
    // In turn: a page that is no JSON, an error without a code, a code under status 500, a success
    // without a session token, a list in place of an object, and a dropped connection.
    const HttpListener::Reply replies[] = {{404, "<html>Not Found</html>"},
                                           {404, R"({"error":"no route"})"},
                                           {500, R"({"code":101,"error":"?"})"},
                                           {200, R"({"objectId":"row1"})"},
                                           {200, "[]"},
                                           {HttpListener::kHangUp, ""}};
    for (const auto& reply : replies) {
        server.reply(reply.status, reply.body);
        // A new client takes its name from the player record again, so each reply meets the state
        // of a fresh start and not what the last attempt left in memory.
        device.newClient();
        EXPECT_FALSE(device.signIn()) << reply.body;
        EXPECT_EQ(device.db->fieldUsername, "veteran");
        EXPECT_EQ(password(), "from an earlier version");
    }
    EXPECT_FALSE(Prefs::hasKey(DBParse::prefsParseDBPassword));
    // The dropped connection is still the reply in force, so the deletion answers false, yet the
    // password is gone afterwards.
    EXPECT_FALSE(device.await<bool>([&](auto done) { device.db->deleteAccount(device, done); }));
    EXPECT_FALSE(password());
}

TEST_F(DBParseTest, AStrangeReplyIsTheCallsFailure) {
    signUp();
    // Pastes the day into the list as raw text, so that a case can be malformed in any way.
    const auto overview = [&](const std::string& day) {
        server.reply(200, R"({"result":{"DailyPuzzleClassic":[)" + day + "]}}");
        return device.await<DBParse::Overview>(
            [&](auto done) { device.db->getOverview30Days(device, done, TestDevice::kTable, "en"); });
    };
    // 2024 is a leap year, so this day exists. The entry proves that the frame around it is
    // accepted, and the cases below each differ from it in one respect.
    const std::string sound = R"({"date_of_puzzle":"2024-02-29","user_count":2,"user_rank":1})";
    EXPECT_TRUE(overview(sound));
    // The cases are a day that 2023 lacks, a count given as text, a count of 2^64 - 1, a missing
    // rank, a number in place of an entry, and the sound entry followed by two million spaces. The
    // last is still valid JSON, so only its size can make it fail.
    for (const std::string& day : std::vector<std::string>{
             R"({"date_of_puzzle":"2023-02-29","user_count":2,"user_rank":1})",
             R"({"date_of_puzzle":"2024-02-29","user_count":"2","user_rank":1})",
             R"({"date_of_puzzle":"2024-02-29","user_count":18446744073709551615,"user_rank":1})",
             R"({"date_of_puzzle":"2024-02-29","user_count":2})", "7", sound + std::string(2'000'000, ' ')}) {
        EXPECT_FALSE(overview(day)) << day.substr(0, 100);
    }
    // The last body has the right shape, but a rank of 1.5 is no whole number.
    for (const char* body : {"", "[]", "{}", R"({"error":"no code"})", R"({"result":{"count":1,"rank":1.5}})"}) {
        server.reply(200, body);
        EXPECT_FALSE(device.postTime(1000, DateTime(2024, 6, 12))) << body;
        // Adds up which callbacks ran. The first one without rows adds 1, and rows or either of
        // the other callbacks add 10, so a sum of 1 means one empty answer and nothing else.
        int answers = 0;
        device.db->getGlobalBoardRank(
            device, [&](auto, auto rows, auto, auto) { answers += rows ? 10 : 1; }, [&](auto) { answers += 10; }, "en",
            [&](auto) { answers += 10; });
        device.platform.settle();
        EXPECT_EQ(answers, 1) << body;
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Here "{}" is a success, unlike for the calls that read a result. An error counts even without a
// code, and a body that is no JSON fails too.
TEST_F(DBParseTest, AClaimNeedsNoResultButFailsOnAnError) {
    signUp();
    for (const auto& [body, passes] : {std::pair("{}", true), {R"({"error":"no"})", false}, {"<html>", false}}) {
        server.reply(200, body);
        EXPECT_EQ(device.await<bool>([&](auto done) { device.db->setClaim(device, done); }), passes) << body;
    }
}

TEST_F(DBParseTest, TheServerTimeWrapsAt32Bits) {
    signUp();
    // 4294972296 is 2^32 + 5000, so 5000 is left in 32 bits.
    server.reply(200, R"({"result":4294972296})");
    EXPECT_EQ(device.await<int>([&](auto done) { device.db->getServerTime(device, done); }), 5000);
    const auto request = server.requests().back();
    EXPECT_EQ(request.body, "");
    EXPECT_EQ(request.header("X-Parse-Session-Token"), "r:session");
}

TEST_F(DBParseTest, KeysGoToTheBackendsOriginOnly) {
    const HttpListener elsewhere;
    // as_const gives both pointers the same type, which the braced list needs to be deduced.
    for (const HttpListener* host : {&elsewhere, &std::as_const(server)}) {
        EXPECT_EQ(device.await<Text>([&](auto done) { device.db->getPrefs(device, done, host->url("/save.txt")); }),
                  "{}");
        // The same call goes to both hosts, and the key may be seen only by the one whose address
        // is the configured root.
        EXPECT_EQ(host->requests().back().header("X-Parse-REST-API-Key"), host == &server ? "TheRestKey" : "");
    }
    EXPECT_FALSE(device.await<Text>([&](auto done) { device.db->getPrefs(device, done, "file:///etc/hostname"); }));
}

TEST_F(DBParseTest, NothingIsCalledOnAnOwnerOrAClientThatIsGone) {
    signUp();
    const Text stored = password();
    // The temporary owner dies at the end of this statement, before a reply can be handled, so its
    // callback must not run.
    device.db->getServerTime(engine::Lifetime(), [](int) { FAIL(); });
    std::vector<bool> answers;
    // A success with the fields of several calls, so that a false below comes from the client's
    // end and not from a bad reply.
    server.reply(201, R"({"objectId":"row2","sessionToken":"r:2","url":"u","name":"n"})");
    device.db->setPrefs(device, "{}", [&](bool pass) { answers.push_back(pass); });
    device.db->auth(
        device, [](bool) { FAIL(); }, "Player ", 3);
    device.db->setClaim(device, [&](bool pass) { answers.push_back(pass); });
    // The client goes while its calls are under way and the device, their owner, lives on. The
    // setPrefs and setClaim calls then answer false, while auth stays silent and must not store a
    // new password.
    device.db.reset();
    device.platform.settle();
    EXPECT_THAT(answers, testing::ElementsAre(false, false));
    EXPECT_EQ(password(), stored);
}

TEST_F(DBParseTest, ReportsCarryTheirRecords) {
    const HttpListener tool;
    const HttpListener product;
    device.db->questToAnalytic("en");
    EXPECT_EQ(device.platform->http().pending(), 0);
    engine::Settings& settings = device.platform->settings();
    // These are set after the client was made and the same client uses them, so the addresses are
    // not fixed when it is constructed.
    settings.set("prefixRootCAT", tool.url("/apiV01"));
    settings.set("corvellAnalyticSecret", "TheSecret");
    settings.set("productBackendUrl", product.url(""));
    settings.set("productBackendApiKey", "TheApiKey");

    // Gives the tool's newest request as "METHOD path body". Settling first matters, since the
    // call only queues the request.
    const auto sent = [&] {
        device.platform.settle();
        const auto request = tool.requests().back();
        return request.method + " " + request.path + " " + request.body;
    };
    device.db->questToAnalytic("de");
    // Nobody is signed in yet, so both user fields are null and not left out. The comparison is
    // exact, down to the key order, the "statu" key and the space after "Complete".
    EXPECT_EQ(
        sent(),
        R"(POST /apiV01/classes/Quests {"user_id":null,"username":null,"language":"de","statu":"Quest Complete "})");
    EXPECT_EQ(tool.requests().back().header("secret"), "TheSecret");
    EXPECT_EQ(tool.requests().back().header("Content-Type"), "");

    signUp();
    // Signing up reports the user without a call from the test. The wait inside sent() also lets
    // the tool's answer arrive, which the next check relies on.
    EXPECT_THAT(sent(), testing::StartsWith(R"(POST /apiV01/user {"user_id":"row1")"));
    EXPECT_TRUE(device.db->isLogginInToAnalytic());
    device.db->gameResultToAnalytic({{"duration", "61234"}});
    EXPECT_EQ(sent(), R"(POST /apiV01/classes/GameResult {"duration":"61234","user_id":"row1"})");
    device.db->progressiveGameToAnalytic("zen", 4, "de");
    EXPECT_THAT(sent(), testing::StartsWith("PATCH /apiV01/classes/ProgressiveGames"));
    // The query names the record to change by player, mode and language, so that repeated reports
    // update one record.
    EXPECT_EQ(Json::parse(tool.requests().back().body)["query"],
              R"({"user_id":"row1","gameType":"zen","language":"de"})");

    const auto session = product.requests().at(0);
    EXPECT_EQ(session.path, "/api/session/lumigrid");
    EXPECT_EQ(session.header("Api-Key"), "TheApiKey");
    // The user is sent as a string inside the JSON, and the sign-up time is a string too.
    EXPECT_TRUE(Json::parse(session.body)["user"].is_string());
    EXPECT_EQ(Json::parse(session.body)["epoch_signup"], "1718193600");
    EXPECT_THAT(session.body, testing::Not(testing::HasSubstr(*password())));
}

TEST_F(DBParseTest, OnlyExceptionsAreReportedAndOnlyAFewAMinute) {
    device.platform->settings().set("exceptionWebhookUrl", server.url("/hook"));
    const ExceptionHandler handler;
    // The limit below would hide a report of this in the count. It would show as the first
    // request, which is checked to be the exception.
    engine::log::error("only an error");
    const auto throwTimes = [&](int count) {
        for (int i = 0; i < count; ++i) engine::log::exception("update", std::runtime_error("a \"bad\"\nthing"));
        device.platform.settle();
    };
    // 8 has to stay above kReportsPerMinute, or the limit is not reached. The ASSERT guards the
    // indexing that follows.
    throwTimes(8);
    ASSERT_EQ(server.requests().size(), ExceptionHandler::kReportsPerMinute);
    EXPECT_EQ(server.requests()[0].method, "PUT");
    const Json report = Json::parse(server.requests()[0].body);
    // The quotes and the line break must survive the trip through JSON. Text may stand before the
    // message, and a space follows it.
    EXPECT_THAT(report["Condition"].get<std::string>(), testing::EndsWith("a \"bad\"\nthing "));
    EXPECT_EQ(report["StackTrace"], " update");

    // A minute on the test clock makes room again, and exactly one more report gets through.
    device.platform->clock().skip(60);
    throwTimes(1);
    EXPECT_EQ(server.requests().size(), ExceptionHandler::kReportsPerMinute + 1);
}

}  // namespace
