// The screen of the daily quests. It also counts the won rounds, while it is not on screen.
#pragma once

#include "core/frames/SimplePanel.h"
#include "daily/quests/QuestBook.h"

class DailyQuestItem;

class PopupDailyQuest : public SimplePanel {
public:
    using Quest = DailyQuest;

    void onAsFramePush(bool byPop) override;
    void load();

    void setRemoteValues();
    /// Counts a won round and shows the banner of each quest that it completes.
    void afterGameQuest(PuzzleMode mode, Difficulty difficulty);

private:
    void instanFabItem();
    void giveGiftToUser(const Quest& quest, DailyQuestItem& row);
    void showExplanationWhenAllClaimed();

    Node& tabQuests = find("tabQuests");
    /// Holds `txtExplanion`.
    Node& pnlAllClaimed = find("pnlAllClaimed");
    QuestBook book_;
};
