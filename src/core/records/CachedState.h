// The interface cache, stored as "user-cached-state": the line colours the player allows and the recent matches.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/LastPlayed.h"

class CachedState {
public:
    static constexpr std::size_t kMaxLastPlayed = 100;

    /// Which colours of each palette are enabled, by position.
    std::vector<bool> lineColors;
    std::vector<bool> lineColorsCBFriendly;
    /// Oldest first.
    std::vector<LastPlayed> lastPlayed;

    /// Appends a finished match, drops the oldest beyond `kMaxLastPlayed` and saves.
    void addLastPlayed(LastPlayed entry);

    std::string toJson() const;
    /// An empty cache when the text is unreadable.
    static CachedState fromJson(std::string_view json);
    void toPrefs() const;
};
