// The bot that plays when no partner is found: its made-up profile and its turns. All draws are `GlobalRandom`'s.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "multiplayer/protocol/UserSpec.h"

struct DifficultySpec;

class BotConf {
public:
    class Bot {
    public:
        static constexpr float kFirstWaitSeconds = 8;

        /// Turns passed in a row.
        int pass = 0;
        bool idle = false;
        /// The advanced difficulty's table. Like `find`, it must be set before the first turn.
        const DifficultySpec* diffSpec = nullptr;
        /// Plays one word; false when none is left. It may stop the bot but must not destroy it.
        std::function<bool()> find;
        std::function<void(int)> emote;
        bool willAcceptRematch = false;
        /// The length of the list that `emote` takes an index of.
        int emoteCount = 0;

        /// One turn: a word or a pass, and now and then an emote. False when the bot has stopped.
        bool run();
        void stop() { idle = true; }
        void startOver();

        /// Draws the seconds until the next turn.
        static float nextWait();
        /// Draws the position of a word that is not found yet, or none.
        static std::optional<int> pickWord(int wordCount, const std::function<bool(int)>& isFound);
    };

    static constexpr int levelRangeMin = 3;
    /// Exclusive.
    static constexpr int levelRangeMax = 4;

    static const std::array<std::string_view, 46> botFallbackNames;
    static const std::array<std::string_view, 22> botFallbackLocations;
    static const std::array<std::string_view, 13> botSpareNames;
    static const std::array<std::string_view, 88> botSpareLocations;

    BotConf() = delete;

    /// `alphabet` is that of the interface language, and `language` its code.
    static UserSpec randomProfile(std::string_view alphabet, std::string_view language,
                                  const std::function<int()>& randomAvatarIndex);
    /// "Player " and four to six letters.
    static std::string randomBotName(std::string_view alphabet, std::string_view language);
    /// A level near `base`.
    static std::uint32_t level(std::uint32_t base);
    /// The name that the language offers for the avatar's gender or, when it has none, a random one of our own.
    static std::string nameForAvatar(const std::optional<std::string>& offered);
};
