// The day's quests and their rules: counting wins, claiming, and starting over when the local date changes.
#pragma once

#include <vector>

#include "daily/quests/DailyQuest.h"
#include "engine/base/DateTime.h"

class QuestBook {
public:
    /// Reads scene/quests.json. Throws when it is damaged.
    QuestBook();

    const std::vector<DailyQuest>& quests() const { return quests_; }

    /// Takes the difficulties that the preferences hold for this date, if any.
    void setRemoteValues(engine::DateTime today);
    /// Starts all quests over when `now` is on another day than the last call.
    void calculateExpireForQuests(engine::DateTime now);
    /// Counts a won round and returns the quests to announce, each once a day.
    std::vector<DailyQuest> countWin(PuzzleMode mode, Difficulty difficulty, engine::DateTime now);
    /// Records the claim and adds the leader points; the caller pays the coins and saves. False when the quest is not
    /// done or has been claimed already.
    static bool claim(const DailyQuest& quest);

private:
    void endOfdayRefreshQuests();

    std::vector<DailyQuest> quests_;
};
