// The statistics of the player record: a few totals, and a tree of counters by language, mode, category and difficulty.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "puzzle/rules/PuzzleMode.h"

/// Looking a node up creates it. Nodes are never removed, and a reference to one stays good while its tree lives.
/// A node's key is set when the node is made and never changes, and a node's list is not assigned on its own.
class Stats2 {
public:
    /// The best time and the best rank of a node that has none.
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    /// A number of a node, read as a plain `std::uint32_t`. Game code writes these directly, anywhere, and a
    /// long-played tree has tens of thousands of them: rather than read them all to see whether any changed, every
    /// write, and every new node, moves `revision` on. A copy does not, so that a screen may copy a node or a tree to
    /// read it: a tree copied over another assigns the nodes they share, and the record counts its languages.
    class Counter {
    public:
        Counter(std::uint32_t value = 0) noexcept : value_(value) { changed(); }  // NOLINT(google-explicit-constructor)
        Counter(const Counter& other) noexcept = default;
        Counter& operator=(const Counter& other) noexcept { return *this = other.value_; }
        Counter& operator=(std::uint32_t value) noexcept {
            value_ = value;
            changed();
            return *this;
        }
        ~Counter() = default;

        operator std::uint32_t() const noexcept { return value_; }  // NOLINT(google-explicit-constructor)
        std::uint32_t get() const noexcept { return value_; }

        Counter& operator++() noexcept { return *this = value_ + 1; }
        Counter& operator--() noexcept { return *this = value_ - 1; }
        std::uint32_t operator++(int) noexcept {
            const std::uint32_t old = value_;
            ++*this;
            return old;
        }
        std::uint32_t operator--(int) noexcept {
            const std::uint32_t old = value_;
            --*this;
            return old;
        }
        Counter& operator+=(std::uint32_t value) noexcept { return *this = value_ + value; }
        Counter& operator-=(std::uint32_t value) noexcept { return *this = value_ - value; }
        Counter& operator|=(std::uint32_t value) noexcept { return *this = value_ | value; }

        /// Moves on with every write to any counter of any tree: equal revisions mean that no counter changed.
        static std::uint64_t revision() noexcept { return writes_.load(std::memory_order_relaxed); }

    private:
        static void changed() noexcept { writes_.fetch_add(1, std::memory_order_relaxed); }

        inline static std::atomic<std::uint64_t> writes_{0};
        std::uint32_t value_;
    };

    struct Slot {
        Counter numHintsUsed = 0;
        Counter numWins = 0;
        Counter numWordsFound = 0;
        /// Finished rounds, dailies excluded. In a level mode's node this is the level reached.
        Counter numPlayed = 0;
        Counter numPlayedDailies = 0;
        /// Play time of every finished round.
        Counter totalMillis = 0;
        Counter bestDailyRank = kNone;
        Counter bestTimeMillis = kNone;
        Counter bestTimeBeatCount = 0;
        /// Bit (1 << difficulty) for each difficulty played.
        Counter maskDifficulty = 0;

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

private:
    /// Not stored. A whole tree assigned, copied or moved, is a change too: assigning this counter moves the revision
    /// on.
    Counter assigned_;
};
