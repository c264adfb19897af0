// The player's progress on one achievement.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "puzzle/rules/PuzzleMode.h"

class FatUser;

class Milestone {
public:
    /// What an achievement measures.
    enum class Category {
        played = 0,
        playedGameType = 1,
        useHint = 2,
        useHintGameType = 3,
        reachLevel = 4,
        connectFacebook = 5,
        completeTutorialType = 6,
        completeTutorial = 7,
        friendsInvited = 8,
        videosWatched = 9,
        rankUnder = 10,
        difficultyModeCount = 11,
        categoryModeCount = 12,
        bestTime = 13,
        bestTimeCount = 14,
        wordsFound = 15,
        wordsFoundGameType = 16,
        reachMapLevelType = 17,
        completeDailyQuestType = 18,
        completeDailyQuest = 19,
    };

    /// Reads one figure from the player's statistics.
    using Measure = std::function<std::uint32_t(FatUser&)>;

    /// The definition of an achievement.
    struct Operator {
        Measure fun;
        std::string sprite;
        /// The mode of a per-mode measure, and of the quest that a banner belongs to.
        PuzzleMode gameType = PuzzleMode::classic;
        Category category = Category::played;
        std::string key;
        std::uint32_t aim = 0;
        std::uint32_t rewardXP = 0;
        std::uint32_t rewardCoins = 0;
        /// Never measured or listed: the banner of a daily quest.
        bool dontshow = false;

        void validate();
    };

    /// The last measured value.
    std::uint32_t now = 0;
    std::string key;
    /// The definition with this key. Not stored; null only while the definitions cannot be read.
    const Operator* mop = nullptr;

    /// The definitions of scene/achievements.json, read once. Throws when the file is damaged.
    static const std::vector<Operator>& populateByPanel();
    /// Empty for the categories of the quest banners.
    static Measure categoryFn(Category category, PuzzleMode mode);
    /// Leaves one milestone for each definition, with the progress that was stored under its key.
    static void bind(std::vector<Milestone>& stored, const std::vector<Operator>& definitions);

    void initWithMop();
    /// False for ranks and times, where less is better.
    bool increasing() const;
    bool completed() const;
    float progress01() const;
    /// The text key of the description.
    std::string desc() const { return "ACH#" + key + " Desc"; }
    /// Despite the name, true for a hidden one.
    bool isShowing() const { return !mop || mop->dontshow; }

    /// Takes a new measure; true when that completes the achievement.
    bool measure(FatUser& player);
    /// Measures, and on completion pays the reward and queues the toast.
    void operate(FatUser& player);
    /// Only queues the toast, when the player's record is shown.
    void operate2(const FatUser& player) const;
};
