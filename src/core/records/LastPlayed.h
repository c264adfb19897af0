// The opponent of one finished match, as the lists of recent games show it.
#pragma once

#include <cstdint>
#include <string>

#include "core/records/Avatar.h"

struct LastPlayed {
    Avatar avatar;
    std::string id;
    std::string name;
    std::string location;
    /// The opponent won.
    bool winsThisGame = false;
    std::uint32_t level = 0;
    std::uint32_t wins = 0;
    /// `BLOB::ticks` when the match ended.
    std::int32_t time = 0;
};
