/*
 * Makes up a bot's profile and decides what the bot does on each turn. run() either passes or
 * calls find to play a word, and may add an emote; once find reports no word, idle stays set and
 * further turns do nothing until startOver(). pickWord() chooses among the words still open. The
 * profile functions are independent of a bot's turn state.
 */
#include "multiplayer/protocol/BotConf.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"
#include "puzzle/rules/DifficultySpec.h"
#include "puzzle/rules/GlobalRandom.h"

namespace {

/// The end is excluded.
struct Range {
    int min;
    int end;
    int draw() const { return GlobalRandom::draw(min, end); }
};

constexpr int kFewestGames = 3;
constexpr Range kMostGames{100, 400};
constexpr Range kWins{20, 50};
constexpr Range kBaseLevel{3, 10};
constexpr Range kNameLength{4, 7};

constexpr float kEmoteChance = 0.1F;
constexpr float kShortestWait = 1;
constexpr float kLongestWait = 3;

}  // namespace

bool BotConf::Bot::run() {
    if (idle) return false;
    // The count is tested before it grows, so the bot passes at most botPassTurnMax + 1 times in a
    // row: with a maximum of 2, three passes can follow each other and the fourth turn must play.
    if (GlobalRandom::unit() > diffSpec->botRussianRatio || pass > diffSpec->botPassTurnMax) {
        pass = 0;
        if (!find()) {
            engine::log::info("bot stopped running");
            idle = true;
            return false;
        }
        engine::log::debug("bot play - not %100");
    } else {
        ++pass;
        engine::log::debug("bot pass");
    }
    // Follows a pass as well as a played word. The count check keeps the range from being empty.
    if (GlobalRandom::unit() < kEmoteChance && emote && emoteCount > 0) emote(GlobalRandom::draw(0, emoteCount));
    return true;
}

void BotConf::Bot::startOver() {
    idle = false;
    willAcceptRematch = false;
}

float BotConf::Bot::nextWait() {
    return GlobalRandom::drawFloat(kShortestWait, kLongestWait);
}

std::optional<int> BotConf::Bot::pickWord(int wordCount, const std::function<bool(int)>& isFound) {
    // Walks once around the list from a random start: with 5 words and start 3 it tries 3, 4, 0,
    // 1, 2. None therefore means that every word is found.
    const int start = GlobalRandom::draw(0, wordCount);
    for (int step = 0; step < wordCount; ++step) {
        if (const int position = (start + step) % wordCount; !isFound(position)) return position;
    }
    return std::nullopt;
}

UserSpec BotConf::randomProfile(std::string_view alphabet, std::string_view language,
                                const std::function<int()>& randomAvatarIndex) {
    UserSpec profile;
    // The inner draw gives 100 to 399 as an excluded end, so the result lies between 3 and 398 and
    // leans towards low numbers.
    profile.numMultiplayerPlayed = GlobalRandom::draw(kFewestGames, kMostGames.draw());
    profile.numMultiplayerWins = kWins.draw();
    profile.avatarIdx = randomAvatarIndex();
    profile.name = randomBotName(alphabet, language);
    profile.level = static_cast<int>(level(static_cast<std::uint32_t>(kBaseLevel.draw())));
    return profile;
}

// With even draws, a third of the names get four letters, four ninths get five and two ninths six.
// An empty alphabet leaves the prefix alone.
std::string BotConf::randomBotName(std::string_view alphabet, std::string_view language) {
    const std::vector<std::string> letters = engine::utf8::characters(alphabet);
    std::string name = "Player ";
    // The limit is drawn anew before every letter, which favours the shorter names.
    for (int count = 0; !letters.empty() && count < kNameLength.draw(); ++count) {
        const bool upper = GlobalRandom::draw(0, 2) == 1;
        const std::string& letter = GlobalRandom::pick(letters);
        name += upper ? engine::unicode::toUpperKeepingLength(letter, language)
                      : engine::unicode::toLower(letter, language);
    }
    return name;
}

std::uint32_t BotConf::level(std::uint32_t base) {
    const int middle = static_cast<int>(base);
    // A base of 9 gives 6 to 12. The lower bound stops at 0 for a base below 3, where the unsigned
    // result would otherwise wrap.
    return static_cast<std::uint32_t>(GlobalRandom::draw(std::max(0, middle - levelRangeMin), middle + levelRangeMax));
}

std::string BotConf::nameForAvatar(const std::optional<std::string>& offered) {
    return offered ? *offered : std::string(GlobalRandom::pick(botFallbackNames));
}
