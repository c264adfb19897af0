/*
 * Works out a quest's rewards and keeps its progress in the preferences, under keys built from the
 * quest's key and mostly its difficulty too. The methods are const because they change only the
 * stored values, so copies of a quest share one progress. Nothing here saves the preferences; that
 * is left to the caller.
 */
#include "daily/quests/DailyQuest.h"

#include "core/settings/Prefs.h"
#include "core/util/Util.h"

namespace {

constexpr int kCoinsPerDifficulty = 75;
constexpr int kPointsPerDifficulty = 20;
constexpr int kAnyModePoints = 150;

// Makes the lowest difficulty count once instead of not at all: value 0 pays 75 coins and 20
// points, value 3 pays 300 and 80.
int steps(Difficulty difficulty) {
    return static_cast<int>(difficulty) + 1;
}

std::string countKey(const DailyQuest& quest) {
    return quest.key + nameOf(quest.difficulty);
}

std::string claimedKey(const DailyQuest& quest) {
    return "isExpire" + countKey(quest);
}

std::string completedKey(const DailyQuest& quest) {
    return "dailyQuest-completed-" + countKey(quest);
}

// Has no difficulty in it, unlike the other keys, so a change of difficulty during the day brings
// no second banner.
std::string announcedKey(const DailyQuest& quest) {
    return "prefs-shownup-" + quest.key;
}

}  // namespace

int DailyQuest::prize() const {
    return isAnyModeQuest ? anyModePrize : kCoinsPerDifficulty * steps(difficulty);
}

int DailyQuest::leaderPoints() const {
    return isAnyModeQuest ? kAnyModePoints : kPointsPerDifficulty * steps(difficulty);
}

int DailyQuest::count() const {
    return Prefs::getInt(countKey(*this));
}

bool DailyQuest::isExpired() const {
    return Prefs::getBool(claimedKey(*this));
}

bool DailyQuest::showOnpopup() const {
    return Prefs::getBool(announcedKey(*this));
}

void DailyQuest::countWin(PuzzleMode wonMode, Difficulty wonDifficulty) const {
    // An any-mode quest counts each round, even past its aim; the others need both mode and
    // difficulty to match, and stop at the aim.
    if (isAnyModeQuest || (wonMode == mode && wonDifficulty == difficulty && !isDone())) {
        Prefs::setInt(countKey(*this), count() + 1);
        if (count() == aim) Util::log("Quest is done you can claim to correct quest");
    }
    Util::debug("after game key : {0} , count  : {1}", key, count());
}

void DailyQuest::markAnnounced() const {
    Prefs::setBool(announcedKey(*this), true);
    Prefs::setBool(completedKey(*this), true);
}

void DailyQuest::markClaimed() const {
    Prefs::setBool(claimedKey(*this), true);
}

void DailyQuest::reset() const {
    // Clears the keys of the current difficulty only.
    for (const auto keyOf : {countKey, claimedKey, completedKey, announcedKey}) Prefs::setInt(keyOf(*this), 0);
}
