/*
 * Holds the list of quests read from the scene data, while their counts, claims and date live in
 * the preferences. Counting a win first checks the date, so that yesterday's progress is cleared
 * before the round is added. Claiming works on the preferences alone and needs no book. Counting
 * and the date check save at their end, but claim() leaves that to its caller.
 */
#include "daily/quests/QuestBook.h"

#include <algorithm>

#include "core/settings/Prefs.h"
#include "core/settings/SceneValues.h"
#include "core/util/Util.h"

namespace {

/// 0 right after a rollover, else 1.
constexpr const char* kCheckDateKey = "check-date";

/// The same in every locale.
std::string stampOf(engine::DateTime time) {
    return time.format("yyyy-MM-dd HH:mm:ss");
}

// "2024-03-09 23:50:00" gives "2024-03-09"; a stamp without a space is returned whole.
std::string dayOf(const std::string& stamp) {
    return stamp.substr(0, stamp.find(' '));
}

// A missing any-mode flag means an ordinary quest. The aim is at least 1, since an aim of 0 would
// be done without a win and would make the row divide by zero.
DailyQuest readQuest(const SceneValues& values) {
    const bool anyMode = values.has("isAnyModeQuest") && values.flag("isAnyModeQuest");
    return {.key = values.text("key"),
            .mode = values.named<PuzzleMode>("mode"),
            .difficulty = values.named<Difficulty>("difficulty"),
            .isAnyModeQuest = anyMode,
            .aim = std::max(values.integer("aim"), 1),
            .anyModePrize = anyMode ? values.integer("prize") : 0,
            .color = values.color("color"),
            .picture = values.text("picture")};
}

}  // namespace

QuestBook::QuestBook() {
    // The order in the scene matters: setRemoteValues() numbers the quests by it, from 1.
    for (const SceneValues& values : SceneValues("quests").objects("quests")) quests_.push_back(readQuest(values));
}

void QuestBook::setRemoteValues(engine::DateTime today) {
    Util::debug("today : ------------- {0}", today.day());
    const auto keyOf = [today](int number) {
        // Day, month and year are joined without padding: on 9 March 2024 the first quest reads
        // "prefq1dif932024".
        return Util::format("prefq{0}dif{1}{2}{3}", number, today.day(), today.month(), today.year());
    };
    // The first quest's key stands for the whole set; without it, all quests keep the difficulties
    // they have.
    if (!Prefs::hasKey(keyOf(1))) return;
    int number = 0;
    for (DailyQuest& quest : quests_) {
        // A number that matches no difficulty leaves the quest's own in place.
        quest.difficulty = enumFromInt<Difficulty>(Prefs::getInt(keyOf(++number))).value_or(quest.difficulty);
    }
}

void QuestBook::calculateExpireForQuests(engine::DateTime now) {
    const std::optional<std::string> stored = Prefs::dailyQuestDate();
    const std::string stamp = stampOf(now);
    // Only the dates are compared, so 23:50 and 00:05 the next morning are different days, and so
    // is a clock set back to an earlier date. With nothing stored yet there is no day to end, and
    // only the stamp is written.
    const bool newDay = stored && dayOf(*stored) != dayOf(stamp);
    if (stored) {
        Util::debug("calculate now d1 : {0}", dayOf(*stored));
        Util::debug("calculate now d2 : {0}", dayOf(stamp));
    }
    if (newDay) endOfdayRefreshQuests();
    if (newDay || !stored) Prefs::dailyQuestDate(stamp);
    Prefs::setBool(kCheckDateKey, !newDay);
    Prefs::save();
}

void QuestBook::endOfdayRefreshQuests() {
    Util::debug("daily quests restart");
    // Works on a copy, so that going through the difficulties does not change the book's own
    // quests.
    for (DailyQuest quest : quests_) {
        // Progress is stored by difficulty, and an earlier day may have had another one.
        for (const Difficulty difficulty : kDifficulties) {
            quest.difficulty = difficulty;
            quest.reset();
        }
    }
    // Counts the quests still to be claimed; claim() takes one off each time.
    Prefs::dailyQuestCount(static_cast<int>(quests_.size()));
}

std::vector<DailyQuest> QuestBook::countWin(PuzzleMode mode, Difficulty difficulty, engine::DateTime now) {
    calculateExpireForQuests(now);
    std::vector<DailyQuest> completed;
    for (const DailyQuest& quest : quests_) {
        quest.countWin(mode, difficulty);
        // An any-mode quest goes on counting after it is done, so being done is not enough: the
        // announced mark keeps it from being returned again.
        if (!quest.isDone() || quest.showOnpopup() || quest.isExpired()) continue;
        quest.markAnnounced();
        completed.push_back(quest);
    }
    Prefs::save();
    return completed;
}

bool QuestBook::claim(const DailyQuest& quest) {
    if (!quest.isDone() || quest.isExpired()) return false;
    quest.markClaimed();
    Prefs::globalLDPoint(Prefs::globalLDPoint() + quest.leaderPoints());
    // The same points go to two separate totals.
    Prefs::globalLanguagePoint(Prefs::globalLanguagePoint() + quest.leaderPoints());
    Prefs::dailyQuestCount(Prefs::dailyQuestCount() - 1);
    return true;
}
