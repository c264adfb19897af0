// The arithmetic of the daily puzzles. Every device must agree on it, so none of it may change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "puzzle/rules/PuzzleMode.h"

namespace daily {

/// `date` is the backend's text, "2026-12-18".
int dailyPuzzleSeed(std::string_view date, PuzzleMode mode);
int boardSide(PuzzleMode mode);
/// The daily table of a mode; none for a mode without dailies.
std::optional<LeaderboardTypes> leaderboardTypeOf(PuzzleMode mode);

/// The preference key of a day: "classic-en-2026-1-5".
std::string makeDailyPrefsKey(const std::string& key, const std::string& lang, engine::DateTime day);

/// Milliseconds between two readings of the server's clock, which wraps around.
int serverSpan(int stamp, int reading);
/// The time that counts: the player's own, unless the server measured clearly more.
int checkedTime(int localMillis, int serverMillis);
int calculateGlobalLeaderPointForDaily(int millis);

/// A card's count of players starts a little below the true one and creeps up to it.
int firstShownPlayerCount(int total, int alreadyShown, int playerRank, int dayIndex);
/// The chance, each second, that it goes up by one.
float playerCountRiseChance(int dayIndex);

}  // namespace daily
