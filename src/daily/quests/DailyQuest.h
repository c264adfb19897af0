// One daily quest: what it asks for, what it pays, and how far the player has come today.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "puzzle/rules/PuzzleMode.h"

struct DailyQuest {
    /// The stem of its preference keys and of its mode's text key.
    std::string key;
    /// The mode to win in. It also picks the banner, so the any-mode quest has one that no other quest uses.
    PuzzleMode mode = PuzzleMode::classic;
    Difficulty difficulty = Difficulty::beginner;
    bool isAnyModeQuest = false;
    int aim = 1;
    /// The coins of the any-mode quest; the others pay by difficulty.
    int anyModePrize = 0;
    engine::Color color;
    std::string picture;

    int prize() const;
    int leaderPoints() const;

    // Today's progress lives in the preferences.
    int count() const;
    bool isDone() const { return count() >= aim; }
    /// It has been claimed.
    bool isExpired() const;
    /// Its banner has been shown.
    bool showOnpopup() const;

    void countWin(PuzzleMode wonMode, Difficulty wonDifficulty) const;
    void markAnnounced() const;
    void markClaimed() const;
    void reset() const;
};
