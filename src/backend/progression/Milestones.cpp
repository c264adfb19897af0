/*
 * Turns the achievements scene file into a list of definitions, each with its measure already
 * chosen. The constructor does all the work: it reads the fields of each item, takes defaults for
 * the optional ones and lets validate() finish the item.
 */
#include "backend/progression/Milestones.h"

#include <algorithm>

#include "core/settings/SceneValues.h"

// The names stand in the order of the enumerators, so that a name's position equals its value,
// from 0 to 19. A new category needs its name at the same place.
template <>
struct EnumNames<Milestone::Category> {
    static constexpr std::array names{"played",
                                      "playedGameType",
                                      "useHint",
                                      "useHintGameType",
                                      "reachLevel",
                                      "connectFacebook",
                                      "completeTutorialType",
                                      "completeTutorial",
                                      "friendsInvited",
                                      "videosWatched",
                                      "rankUnder",
                                      "difficultyModeCount",
                                      "categoryModeCount",
                                      "bestTime",
                                      "bestTimeCount",
                                      "wordsFound",
                                      "wordsFoundGameType",
                                      "reachMapLevelType",
                                      "completeDailyQuestType",
                                      "completeDailyQuest"};
};

namespace {

// A missing key gives 0, and so does a negative number: cast directly, -5 would become 4294967291,
// an aim out of reach or an enormous reward.
std::uint32_t amount(const SceneValues& values, std::string_view key) {
    return values.has(key) ? static_cast<std::uint32_t>(std::max(values.integer(key), 0)) : 0;
}

}  // namespace

Milestones::Milestones() {
    for (const SceneValues& values : SceneValues("achievements").objects("items")) {
        Milestone::Operator& item = items.emplace_back();
        item.key = values.text("key");
        item.sprite = values.text("sprite");
        item.category = values.named<Milestone::Category>("category");
        if (values.has("gameType")) item.gameType = values.named<PuzzleMode>("gameType");
        item.aim = amount(values, "aim");
        item.rewardXP = amount(values, "rewardXP");
        item.rewardCoins = amount(values, "rewardCoins");
        item.dontshow = values.has("dontshow") && values.flag("dontshow");
        // Comes last, because it picks the measure from the category and mode read above.
        item.validate();
    }
}
