// The statistics of the player record: a few totals, and a tree of counters by language, mode, category and difficulty.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "puzzle/rules/PuzzleMode.h"

/// Looking a node up creates it. Nodes are never removed, and a reference to one stays good while its tree lives.
class Stats2 {
public:
    /// The best time and the best rank of a node that has none.
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    struct Slot {
        std::uint32_t numHintsUsed = 0;
        std::uint32_t numWins = 0;
        std::uint32_t numWordsFound = 0;
        /// Finished rounds, dailies excluded. In a level mode's node this is the level reached.
        std::uint32_t numPlayed = 0;
        std::uint32_t numPlayedDailies = 0;
        /// Play time of every finished round.
        std::uint32_t totalMillis = 0;
        std::uint32_t bestDailyRank = kNone;
        std::uint32_t bestTimeMillis = kNone;
        std::uint32_t bestTimeBeatCount = 0;
        /// Bit (1 << difficulty) for each difficulty played.
        std::uint32_t maskDifficulty = 0;

        std::uint32_t numLosses() const { return numPlayed > numWins ? numPlayed - numWins : 0; }
        bool hasBestTime() const { return bestTimeMillis != kNone; }
        /// Takes a won round's time into the total; true when it is a new best.
        bool evaluateBestTime(std::uint32_t candidate);
        bool evaluateBestDailyRank(std::uint32_t candidate);
        std::uint32_t numDifficultyModes() const;
    };

    struct ByDifficulty : Slot {
        Difficulty key = Difficulty::beginner;
    };

    struct BySubCat : Slot {
        std::string key;
        std::deque<ByDifficulty> list;

        ByDifficulty& find(Difficulty difficulty);
    };

    struct ByGameType : Slot {
        PuzzleMode key = PuzzleMode::classic;
        std::deque<BySubCat> list;

        BySubCat& find(std::string_view subCategory);
    };

    struct ByLanguage : Slot {
        std::string key;
        std::deque<ByGameType> list;

        ByGameType& find(PuzzleMode mode);
    };

    /// The levels of the tree that a mode's rounds count on.
    struct Levels {
        bool language = true;
        bool gameType = true;
        bool subCategory = true;
        bool difficulty = true;
    };

    struct Round {
        PuzzleMode mode = PuzzleMode::classic;
        std::string subCategory;
        Difficulty difficulty = Difficulty::beginner;
        Levels counted;
        std::uint32_t numWords = 0;
        std::uint32_t millis = 0;
        bool isWin = false;
        bool isDaily = false;
    };

    std::uint32_t numLaunches = 0;
    std::uint32_t numHintsUsed = 0;
    std::uint32_t numFriendsInvited = 0;
    std::uint32_t numVideosWatched = 0;
    bool connectedFacebook = false;
    /// Phones and tablets have boards of different sizes, so each keeps its own tree.
    std::deque<ByLanguage> languages;
    std::deque<ByLanguage> languagesTablet;

    ByLanguage& byLanguage(std::string_view code, bool tablet);
    /// In the tree of this device.
    ByLanguage& byLanguage(std::string_view code);
    ByLanguage& byCurrentLanguage();

    /// Counts a finished round below `language`.
    static void countRound(ByLanguage& language, const Round& round);
};
