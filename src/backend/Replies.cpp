/*
 * Turns the JSON results of backend calls into typed values, all or nothing: one unusable field
 * makes the whole reply none. The functions at the end do their reading inside checked, which
 * answers a null result with none and turns a thrown Malformed into a warning and none. The small
 * readers integer, text, record and list all validate through require, which throws with the name
 * of the key. A converter that uses them must therefore run under checked, or the exception
 * escapes.
 */
#include "backend/Replies.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

using engine::Json;
using engine::json::member;

namespace replies {
namespace {

// A longer list is refused as a whole, not cut short: 1000 rows pass and 1001 make the reply
// unusable.
constexpr std::size_t kMaxRows = 1000;
constexpr std::size_t kMaxTextBytes = 2048;

// The key is only a view, so its text must outlive the throw. Here it is a literal or the table
// name that the caller of overview holds.
struct Malformed {
    std::string_view key;
};

// Gives a reference into the reply, so the reply must outlive its use. The check is a plain
// function pointer, which means that only lambdas without captures fit.
const Json& require(const Json& object, std::string_view key, bool (*isValid)(const Json&)) {
    const Json& value = member(object, key);
    if (!isValid(value)) throw Malformed{key};
    return value;
}

// Screens keep these numbers in an int.
std::int64_t integer(const Json& object, std::string_view key) {
    // The comparison is made in double because the absolute value of the smallest 64-bit integer
    // would overflow, and because a huge unsigned number then fails instead of wrapping.
    // 2147483647 passes, 2147483648 does not, and neither does 5.0, which is no integer in JSON
    // terms.
    const auto fits = [](const Json& value) {
        return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
    };
    return require(object, key, fits).get<std::int64_t>();
}

std::string text(const Json& object, std::string_view key) {
    const auto fits = [](const Json& value) {
        return value.is_string() && value.get_ref<const std::string&>().size() <= kMaxTextBytes;
    };
    return require(object, key, fits).get<std::string>();
}

const Json& record(const Json& object, std::string_view key) {
    return require(object, key, [](const Json& value) { return value.is_object(); });
}

template <class Read>
auto list(const Json& object, std::string_view key, Read read) {
    // The element type is whatever read returns; the call inside decltype is never run.
    std::vector<decltype(read(object))> items;
    for (const Json& item :
         require(object, key, [](const Json& value) { return value.is_array() && value.size() <= kMaxRows; })) {
        // One item that is no object spoils the whole list, and the log then names the list's key.
        if (!item.is_object()) throw Malformed{key};
        items.push_back(read(item));
    }
    return items;
}

/// A null result stands for a call that has failed, which the log already has.
template <class Read>
auto checked(const Json& result, Read read) -> std::optional<decltype(read())> {
    if (result.is_null()) return std::nullopt;
    try {
        return read();
    } catch (const Malformed& malformed) {
        engine::log::warning("db-parse: a reply has no usable \"{}\"", malformed.key);
        return std::nullopt;
    }
}

DBParse::UserDetailSpec toUserDetail(const Json& data) {
    return {.name = text(data, "name"),
            .pic = text(data, "profile_pic"),
            .id = text(data, "userId"),
            .level = integer(data, "level")};
}

DBParse::RankSpec toRankSpec(const Json& row) {
    const Json& data = member(row, "user_data");
    // A row without user data is still valid: it keeps its rank, and its score stays at the
    // default.
    if (!data.is_object()) return {.info = {}, .rank = integer(row, "rank")};
    return {.info = toUserDetail(data), .score = integer(row, "score"), .rank = integer(row, "rank")};
}

bool namesUser(const Json& row) {
    // contains is false for anything but an object, so null user data counts as unnamed and does
    // not throw.
    const bool named = member(row, "user_data").contains("userId");
    if (!named) engine::log::debug("get global board user data null");
    return named;
}

// Unlike in the daily tables, an unnamed row loses its rank as well. In a list it still takes up
// its place as an empty entry.
DBParse::RankSpec toRankSpecForGlobal(const Json& row) {
    return namesUser(row) ? toRankSpec(row) : DBParse::RankSpec();
}

// The gift's rank lies inside user_data, whereas toRankSpec reads a rank that lies beside it.
DBParse::UserGiftSpec toUserGiftSpec(const Json& gift) {
    if (!namesUser(gift)) return {};
    const Json& data = member(gift, "user_data");
    const DBParse::UserDetailSpec user = toUserDetail(data);
    return {.name = user.name,
            .pic = user.pic,
            .id = user.id,
            .gift = text(data, "gift"),
            .isClaimed = text(data, "isClaimed"),
            .level = user.level,
            .rank = integer(data, "rank")};
}

std::string dateText(const Json& object, std::string_view key) {
    // The text is returned as it came; parsing it serves only as a check.
    std::string date = text(object, key);
    if (!DBParse::fromDateInternal(date)) throw Malformed{key};
    return date;
}

DBParse::OverviewSpec toOverviewSpec(const Json& day) {
    DBParse::OverviewSpec spec;
    spec.date(dateText(day, "date_of_puzzle"));
    spec.count = integer(day, "user_count");
    spec.rank = integer(day, "user_rank");
    return spec;
}

}  // namespace

std::optional<DBParse::Standing> standing(const Json& result) {
    return checked(result, [&] { return DBParse::Standing{integer(result, "count"), integer(result, "rank")}; });
}

DBParse::Overview overview(const Json& result, const std::string& table) {
    return checked(result, [&] { return list(result, table, toOverviewSpec); });
}

std::optional<DailyRanking> dailyRanking(const Json& result) {
    return checked(result, [&] {
        return DailyRanking{toRankSpec(record(result, "user")), list(result, "leaderboard", toRankSpec),
                            list(result, "friends", toRankSpec)};
    });
}

std::optional<LeaderBoards> leaderBoards(const Json& result) {
    return checked(result, [&] {
        // Braced values are evaluated from left to right, so the warning names the first unusable
        // key in this order.
        return LeaderBoards{toRankSpecForGlobal(record(result, "user")),
                            list(result, "leaderboard", toRankSpecForGlobal),
                            list(result, "languageLeaderboard", toRankSpecForGlobal),
                            toRankSpecForGlobal(record(result, "languageUser")),
                            toUserGiftSpec(record(result, "gift")),
                            dateText(result, "serverDateString")};
    });
}

std::optional<DBParse::UserRow> firstUser(const Json& reply) {
    const Json& rows = member(reply, "results");
    // No match is an ordinary answer to a query, so it gives none without a warning.
    if (!rows.is_array() || rows.empty()) return std::nullopt;
    const Json& row = rows.front();
    return checked(row, [&] {
        // The id and the name are required, while prefs goes through getString and so does not
        // throw Malformed.
        return DBParse::UserRow{text(row, "objectId"), text(row, "username"), engine::json::getString(row, "prefs")};
    });
}

}  // namespace replies
