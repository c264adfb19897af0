// One of the two lists of the leader-points board: a podium, and the rows from the fourth place on.
#pragma once

#include <array>
#include <vector>

#include "backend/DBParse.h"
#include "core/MonoBehave.h"

class GlobalTopUser;

class GlobalLeaderList : public MonoBehave {
public:
    GlobalLeaderList();

    bool isBuilt() const { return built_; }
    void build(const std::vector<DBParse::RankSpecForGlobal>& rows, const DBParse::RankSpecForGlobal& self,
               bool isGlobal);
    void clear();

private:
    const std::array<GlobalTopUser*, 3> podium_;
    Node& layRows = find("layRows");
    Node& empty = find("empty");
    bool built_ = false;
};
