// The configuration of one play mode. `Logic` owns one for each mode; everyone else points at it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "puzzle/PuzzleTheme.h"
#include "puzzle/rules/PuzzleLogic.h"
#include "puzzle/rules/PuzzleMode.h"

class LeaderboardOverview;

class PuzzleOption {
public:
    std::shared_ptr<LeaderboardOverview> dailyOverview;
    /// The option whose rules the current level plays by (see `Puzzle::setSubSpec`).
    PuzzleOption* subSpec = nullptr;
    std::shared_ptr<PuzzleTheme> themeForLobby;
    std::shared_ptr<PuzzleTheme> themeForBoard;

    /// Forms the mode's text keys and preference keys.
    std::string key;
    PuzzleMode mode = PuzzleMode::classic;
    /// None for a mode without a daily table.
    std::optional<LeaderboardTypes> leaderboardTypes;
    PuzzleMetaMode metaMode = PuzzleMetaMode::standard;
    std::shared_ptr<PuzzleTheme> theme = std::make_shared<PuzzleTheme>();
    /// Shared with `subSpec` while that is set.
    std::shared_ptr<PuzzleLogic> logic = std::make_shared<PuzzleLogic>();

    bool shouldLaunchTutorial = false;
    bool showTimer = false;
    bool showTimerForDaily = true;
    /// The coin counter and the hint button are shown.
    bool showCoins = false;
    bool showCoinsForDaily = false;
    bool showBoardInfoPopup = false;
    /// An unfinished round is saved.
    bool recoverGame = true;
    bool hasStatByLanguage = true;
    bool hasStatByGameType = true;
    bool hasStatBySubCategory = true;
    bool hasStatByDifficulty = true;
    int unlockLevel = 0;

    void initThemes() { themeForLobby = themeForBoard = theme; }
    /// Starts with an empty daily overview.
    void initWithLanguage(const std::string& langCode);

    PuzzleMode logicMode() const { return subSpec ? subSpec->mode : mode; }
    /// The mode has a tutorial that the player has not seen.
    bool tutorialEnabled() const;
    std::string trNameCapital() const;
    std::string trDesc() const;

    std::string keyPersistent() const { return "round-state-3-" + key; }
    /// The saved round: none when there never was one, empty when it has been cleared.
    std::optional<std::string> datPersistent() const;
    /// Stores the saved round and saves the preferences at once.
    void datPersistent(const std::string& json);
};
