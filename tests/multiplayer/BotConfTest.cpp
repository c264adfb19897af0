/*
 * Checks the bot's invented profile and its play by drawing many times from a reseeded random
 * sequence, then comparing the extremes and totals.
 */
#include "multiplayer/protocol/BotConf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/base/Utf8.h"
#include "puzzle/rules/DifficultySpec.h"
#include "puzzle/rules/GlobalRandom.h"

namespace {

TEST(BotConfTest, ProfilesHaveShortNamesInTheLanguagesLettersAndLowLevels) {
    GlobalRandom::reseed(1);
    std::set<int> lengths;
    std::set<int> levels;
    std::set<char32_t> letters;
    for (int i = 0; i < 500; ++i) {
        const UserSpec profile = BotConf::randomProfile("Iİ", "tr", [] { return 0; });
        ASSERT_TRUE(profile.name.starts_with("Player "));
        // Decoded, because İ and ı take two bytes each in UTF-8 and the lengths count letters.
        const std::u32string tail = engine::utf8::decode(profile.name.substr(7));
        letters.insert(tail.begin(), tail.end());
        lengths.insert(static_cast<int>(tail.size()));
        levels.insert(profile.level);
    }
    EXPECT_EQ(lengths, (std::set{4, 5, 6}));
    EXPECT_EQ(letters, (std::set{U'I', U'ı', U'İ', U'i'}));
    EXPECT_EQ(*levels.begin(), 0);
    EXPECT_EQ(*levels.rbegin(), 12);
}

TEST(BotConfTest, PlaysEveryWordOnceWithAtMostThreePassesInARowThenStops) {
    GlobalRandom::reseed(1);
    const DifficultySpec spec{};
    std::vector<bool> found(40);
    int words = 0;
    int emotes = 0;
    BotConf::Bot bot{.diffSpec = &spec, .emote = [&](int /*index*/) { ++emotes; }, .emoteCount = 3};
    bot.find = [&] {
        // A found word is marked at once, so a word picked twice would push the count past 40.
        const auto position = BotConf::Bot::pickWord(40, [&](int i) -> bool { return found[i]; });
        if (position) found[*position] = true;
        words += position ? 1 : 0;
        return position.has_value();
    };
    int mostPasses = 0;
    // The limit only guards against a bot that never stops: 40 words, each after three passes,
    // make 160 turns.
    for (int turn = 0; turn < 200 && bot.run(); ++turn) mostPasses = std::max(mostPasses, bot.pass);

    EXPECT_EQ(words, 40);
    EXPECT_EQ(mostPasses, 3);
    EXPECT_TRUE(emotes > 0 && emotes < 20) << emotes;
    EXPECT_TRUE(bot.idle);
    EXPECT_FALSE(bot.run());
}

}  // namespace
