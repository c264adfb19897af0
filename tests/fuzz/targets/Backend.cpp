// The backend's replies: given to each reader, and sent by a server to the real client.
#include <nlohmann/json.hpp>

#include "backend/Replies.h"
#include "backend/TestDevice.h"
#include "backend/rest/ParseRest.h"
#include "engine/platform/Store.h"
#include "fuzz/Target.h"
#include "services/analytics/RemoteConfig.h"
#include "support/HttpListener.h"
#include "support/LogCapture.h"

namespace fuzz {
namespace {

constexpr const char* kTable = TestDevice::kTable;

// Throws at the first number that would change on its way into an int: 2147483647 passes,
// 2147483648 does not.
void requireSound(const std::vector<DBParse::RankSpec>& rows) {
    for (const DBParse::RankSpec& row : rows) {
        require(std::in_range<int>(row.rank) && std::in_range<int>(row.score) && std::in_range<int>(row.info.level),
                "a row's numbers fit an int");
    }
}

class BackendReply : public Target {
    bool run(std::string_view input) override {
        const ParseReply reply("fuzz", {.status = ParseReply::kOk, .body = std::string(input)});
        require(!reply.passed() || reply.json().is_object(), "only an object passes");
        // The readers run even when the reply did not pass, so they must cope with whatever json()
        // holds then.
        const engine::Json& result = engine::json::member(reply.json(), "result");

        const auto days = replies::overview(result, kTable);
        const auto daily = replies::dailyRanking(result);
        const auto boards = replies::leaderBoards(result);
        if (days) {
            for (const DBParse::OverviewSpec& day : *days) {
                require(DBParse::fromDateInternal(DBParse::toDateInternal(day.dt())) == day.dt(), "a day is real");
            }
        }
        if (daily) {
            // The single user is wrapped in a list of one, to go through the same check as the
            // other rows.
            for (const auto& rows : {daily->leaderboard, daily->friends, {daily->user}}) requireSound(rows);
        }
        if (boards) {
            for (const auto& rows : {boards->leaderboard, boards->languageLeaderboard}) requireSound(rows);
        }
        // One reader that finds something is enough. The last two run only when the three above
        // found nothing.
        return days || daily || boards || replies::standing(result) || replies::firstUser(reply.json());
    }
};

/// Every request gets the input for its reply. Downloads are left out: the input would choose their address.
class BackendClient : public Target {
    bool run(std::string_view input) override {
        const HttpListener server([input](const HttpListener::Request& request) {
            const bool creates = request.path.ends_with("users") || request.path.find("files/") != std::string::npos;
            return HttpListener::Reply{creates ? ParseReply::kCreated : ParseReply::kOk, std::string(input)};
        });
        const LogCapture log;
        // The device is kept between runs. Without this, what one input stored could decide how
        // the next one is handled.
        device_.platform->store().deleteAll();
        device_.useBackend(server.url());
        DBParse& db = *device_.db;
        db.auth(device_, answer(), "Player ", 1);
        // Lets the first sign-in finish before the login starts. Requests that do not end become a
        // finding only at the check further down.
        device_.platform.settle();
        db.login(device_, answer(), true);
        makeEveryCall(db);
        RemoteConfig config;
        config.fetch({}, answer());

        require(device_.platform.settle(), "the requests end");
        // The count is a balance: a call without its answer leaves 1, one answered twice leaves
        // -1. The exchange sets it back to 0 even when the check throws, since the member outlives
        // the run.
        require(std::exchange(unanswered_, 0) == 0, "every call is answered once");
        require(log.errors.empty(), "no error is logged");
        return engine::json::parse(input).is_object();
    }

    // No call here waits for the answer to the one before; run() settles them together afterwards.
    void makeEveryCall(DBParse& db) {
        const engine::DateTime day(2024, 6, 12);
        db.getServerTime(device_, answer());
        db.setScore(device_, answer(), kTable, "en", "Ada", "0", false, 1, 1, day);
        db.getOverview30Days(device_, answer(), kTable, "en");
        db.getFriendsRank(device_, answer(), kTable, "en", day);
        db.getGlobalBoardRank(device_, answer(), {}, "en", {});
        db.setClaim(device_, answer());
        db.chatTicket(device_, "ada", answer());
        db.queryUserWithFacebookId(device_, answer(), "1001");
        db.setPrefs(device_, "{}", answer());
        db.uploadScreenshot(device_, "png", answer());
    }

    // Takes any arguments, so that one type serves as the callback of every call. Copies share the
    // count through the pointer.
    struct Answer {
        int* unanswered;
        void operator()(const auto&...) const { --*unanswered; }
    };

    // Counts up before the call is made, so an answer that arrives during the call already finds
    // itself counted.
    Answer answer() { return {&++unanswered_}; }

    TestDevice device_;
    int unanswered_ = 0;
};

}  // namespace

std::unique_ptr<Target> backendReply() {
    return std::make_unique<BackendReply>();
}

std::unique_ptr<Target> backendClient() {
    return std::make_unique<BackendClient>();
}

}  // namespace fuzz
