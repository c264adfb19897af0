// The cloud functions of DBParse: the server's clock, the daily tables, the leader-points boards and relay tickets.
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "backend/BackendHost.h"
#include "backend/DBParse.h"
#include "backend/Replies.h"
#include "backend/rest/ParseRest.h"
#include "backend/rest/WebCall.h"
#include "core/records/FatUser.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

// The limits that fromDateInternal checks a date against before it asks how long the month is.
constexpr int kLastYear = 9999;
constexpr int kMonths = 12;

// The day by the device's local clock, not the server's, with the time of day dropped, so two
// readings from one local day are equal.
DateTime today() {
    return platform().clock().localNow().date();
}

// Uses the same four keys that toUserDetail in Replies.cpp requires of a row. The double braces
// matter: a braced list of pairs that each start with a text becomes a Json object, not an array.
Json userDetail(const std::string& id, const std::string& name, std::int64_t level, const std::string& pic) {
    return {{"userId", id}, {"name", name}, {"level", level}, {"profile_pic", pic}};
}

}  // namespace

// Month and day are padded to two digits and the year is not, so 7 March 2024 gives "2024-03-07".
std::string DBParse::toDateInternal(DateTime day) {
    return fmt::format("{}-{:02}-{:02}", day.year(), day.month(), day.day());
}

// Reads three numbers, each up to the next dash, and then checks their ranges. "2024-03-07" gives
// 2024, 3 and 7; the padding is not required, so "2024-3-7" names the same day.
std::optional<DateTime> DBParse::fromDateInternal(std::string_view text) {
    std::array<int, 3> parts{};
    for (int& part : parts) {
        const std::string_view digits = text.substr(0, text.find('-'));
        const char* end = digits.data() + digits.size();
        // Only a stray character, as in "12x", stops the reading before the end and fails here. An
        // empty part or a number too large for an int leaves the part at its initial 0, which the
        // range checks below refuse: "2024-03" ends up with day 0.
        if (std::from_chars(digits.data(), end, part).ptr != end) return std::nullopt;
        // Steps over the number and its dash. The last part has no dash, so the step is capped at
        // what is left; removing more than the view holds is undefined behaviour.
        text.remove_prefix(std::min(text.size(), digits.size() + 1));
    }
    const auto [year, month, day] = parts;
    if (year < 1 || year > kLastYear || month < 1 || month > kMonths) return std::nullopt;
    // The month must have passed its own check by now, because the length of the month is looked
    // up with it. "2023-02-29" fails here, as that February has 28 days.
    if (day < 1 || day > DateTime::daysInMonth(year, month)) return std::nullopt;
    return DateTime(year, month, day);
}

// Text that is no date is kept as it came, while the day falls back to DateTime::min().
void DBParse::OverviewSpec::sync(const std::string& text) {
    sync(text, fromDateInternal(text).value_or(DateTime::min()));
}

void DBParse::OverviewSpec::sync(DateTime day) {
    sync(toDateInternal(day), day);
}

// The other two overloads end here, so the text and the day are replaced together and keep naming
// the same date.
void DBParse::OverviewSpec::sync(std::string text, DateTime day) {
    date_ = std::move(text);
    dt_ = day;
}

// The clock is read on each call, so a spec that is kept past midnight stops being today's.
bool DBParse::OverviewSpec::isToday() const {
    return dt_.date() == today();
}

void DBParse::getServerTime(Owner owner, std::function<void(int)> callback) {
    getFunction(
        "getServerTime", [] { return Json(); },
        [done = web::answerTo(owner, std::move(callback))](const Json& result) {
            // A null result is no integer either, so the callback still gets an answer,
            // invalidEpochTime, when there is no time to report.
            if (!result.is_number_integer()) return done(invalidEpochTime);
            log::debug("got serverTime {}", json::dump(result));
            done(static_cast<std::int32_t>(result.get<std::int64_t>()));
        });
}

// The largerIsBetter argument is not read: the request sends false, as getOverview30Days and
// getFriendsRank do.
void DBParse::setScore(Owner owner, std::function<void(std::optional<Standing>)> callback, const std::string& table,
                       const std::string& language, const std::string& name, const std::string& pic,
                       bool /*largerIsBetter*/, std::int64_t score, std::int64_t level, DateTime date) {
    // The arguments are copied, but userObjectId, fieldUsername and the Facebook id are reached
    // through this, so they have the values of the moment when the lambda runs. The stated Json
    // return type is needed, since none can be deduced from a braced list.
    const auto arguments = [=, this]() -> Json {
        return {{"score", score},
                {"puzzleClassName", table},
                {"largerIsBetter", false},
                {"user", userObjectId},
                {"language", language},
                {"date", toDateInternal(date)},
                {"userDetail", userDetail(fieldUsername, name, level, pic)},
                {"fbId", host_.player().facebookId()}};
    };
    getFunction("setDailyScore", arguments, [done = web::answerTo(owner, std::move(callback))](const Json& result) {
        done(replies::standing(result));
    });
}

void DBParse::getOverview30Days(Owner owner, std::function<void(Overview)> callback, const std::string& table,
                                const std::string& language) {
    // Taken once, outside the lambda, so that the request and the log line below name the same day
    // even if midnight passes in between.
    const std::string date = toDateInternal(today());
    const auto arguments = [=, this]() -> Json {
        return {{"date", date},
                {"language", language},
                {"user", userObjectId},
                {"largerIsBetter", false},
                {"puzzles", Json::array({table})}};
    };
    getFunction("getDailyPuzzlePlayedCounts", arguments,
                [table, date, done = web::answerTo(owner, std::move(callback))](const Json& result) {
                    // The reply keeps the days under the table's own name, so the name that was
                    // asked for is also the key to read.
                    const Overview days = replies::overview(result, table);
                    done(days);
                    if (days) log::debug("getOverview30Days date:{} {}", date, json::dump(result));
                });
}

void DBParse::getFriendsRank(Owner owner, OnFriendsRank callback, const std::string& table, const std::string& language,
                             DateTime date) {
    // The list is gathered at the time of the call. The player's own id is added last, so the
    // request names at least the player when there are no friends.
    std::vector<std::string> friends = host_.friendIds();
    friends.push_back(host_.player().facebookId());
    const auto arguments = [=, this]() -> Json {
        return {{"puzzleClassName", table}, {"user", userObjectId}, {"date", toDateInternal(date)},
                {"largerIsBetter", false},  {"friends", friends},   {"language", language}};
    };
    getFunction("getDailyScoresForFriends", arguments,
                [done = web::answerTo(owner, std::move(callback))](const Json& result) {
                    auto ranking = replies::dailyRanking(result);
                    // An unusable reply still answers, with an empty first argument and none for
                    // both lists.
                    if (!ranking) return done({}, std::nullopt, std::nullopt);
                    done(std::move(ranking->user), std::move(ranking->leaderboard), std::move(ranking->friends));
                });
}

// One request feeds three callbacks, in the order rows, gift, server date. When the reply is
// unusable only onRows is called, with empty values, so a caller must not wait for the other two.
void DBParse::getGlobalBoardRank(Owner owner, OnGlobalBoard onRows, std::function<void(UserGiftSpec)> onGift,
                                 const std::string& language, std::function<void(std::string)> onServerDate) {
    getFunction(
        "getGlobalBoard",
        [this, language]() -> Json {
            return {{"user", userObjectId}, {"language", language}};
        },
        [rows = web::answerTo(owner, std::move(onRows)), gift = web::answerTo(owner, std::move(onGift)),
         serverDate = web::answerTo(owner, std::move(onServerDate))](const Json& result) {
            const auto boards = replies::leaderBoards(result);
            if (!boards) return rows({}, std::nullopt, std::nullopt, {});
            rows(boards->user, boards->leaderboard, boards->languageLeaderboard, boards->languageUser);
            gift(boards->gift);
            serverDate(boards->serverDate);
        });
}

void DBParse::setScoreGlobalLeaderBoard(Owner owner, OnResult callback, const std::string& language,
                                        const std::string& name, const std::string& pic, std::int64_t scoreGlobal,
                                        std::int64_t scoreLanguage, std::int64_t level) {
    // Here userDetail carries userObjectId as its userId, while setScore puts fieldUsername there,
    // so the two calls name the player by different ids.
    const auto arguments = [=, this]() -> Json {
        return {{"user", userObjectId},
                {"language", language},
                {"userDetail", userDetail(userObjectId, name, level, pic)},
                {"fbId", host_.player().facebookId()},
                {"scoreGlobal", scoreGlobal},
                {"scoreLanguage", scoreLanguage}};
    };
    callFunction("setGlobalBoard", arguments,
                 [done = web::answerTo(owner, std::move(callback))](const ParseReply& reply) { done(reply.passed()); });
}

// Reports only whether the call passed; the content of the reply is not read.
void DBParse::setClaim(Owner owner, OnResult callback) {
    callFunction(
        "userGiftClaimed",
        [this]() -> Json {
            return {{"user", userObjectId}};
        },
        [done = web::answerTo(owner, std::move(callback))](const ParseReply& reply) { done(reply.passed()); });
}

void DBParse::chatTicket(Owner owner, const std::string& userId, OnText callback) {
    const auto onResult = [done = web::answerTo(owner, std::move(callback))](const Json& result) {
        // An empty ticket is answered as none, so a caller that gets a text has something in it.
        const std::string ticket = json::getString(result, "ticket");
        done(ticket.empty() ? std::nullopt : std::optional(ticket));
    };
    // The social token is fetched only when userId is not the player's own fieldUsername. That
    // happens now, during the call, and not inside the lambda.
    getFunction(
        "chatTicket",
        [userId]() -> Json {
            return {{"userId", userId}};
        },
        onResult, userId == fieldUsername ? std::string() : host_.socialToken());
}
