// Reads the results of the backend's calls. Each gives none when a key is missing or a value has the wrong form.
#pragma once

#include "backend/DBParse.h"

namespace replies {

struct DailyRanking {
    DBParse::RankSpec user;
    std::vector<DBParse::RankSpec> leaderboard;
    std::vector<DBParse::RankSpec> friends;
};

struct LeaderBoards {
    DBParse::RankSpec user;
    std::vector<DBParse::RankSpec> leaderboard;
    std::vector<DBParse::RankSpec> languageLeaderboard;
    DBParse::RankSpec languageUser;
    DBParse::UserGiftSpec gift;
    std::string serverDate;
};

std::optional<DBParse::Standing> standing(const engine::Json& result);
DBParse::Overview overview(const engine::Json& result, const std::string& table);
std::optional<DailyRanking> dailyRanking(const engine::Json& result);
std::optional<LeaderBoards> leaderBoards(const engine::Json& result);
/// From the whole reply to a query.
std::optional<DBParse::UserRow> firstUser(const engine::Json& reply);

}  // namespace replies
