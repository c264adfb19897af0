// The player's progress on one achievement.
#pragma once

#include <cstdint>
#include <string>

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

    /// The definition of an achievement.
    struct Operator;

    /// The last measured value.
    std::uint32_t now = 0;
    std::string key;
    /// The definition with this key. Not stored.
    const Operator* mop = nullptr;
};
