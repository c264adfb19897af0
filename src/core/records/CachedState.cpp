/*
 * Keeps the list of recent matches bounded and writes the whole cache to the preferences after
 * each addition.
 */
#include "core/records/CachedState.h"

#include "core/settings/Prefs.h"

void CachedState::addLastPlayed(LastPlayed entry) {
    lastPlayed.push_back(std::move(entry));
    if (lastPlayed.size() > kMaxLastPlayed) lastPlayed.erase(lastPlayed.begin(), lastPlayed.end() - kMaxLastPlayed);
    toPrefs();
}

void CachedState::toPrefs() const {
    Prefs::cachedState(toJson());
    Prefs::save();
}
