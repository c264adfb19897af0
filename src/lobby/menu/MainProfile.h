// The profile panel: the player, the totals of the current language and the achievements.
#pragma once

#include "core/frames/SimplePanel.h"
#include "engine/ui/ScrollView.h"

class PlayerCard;

class MainProfile : public SimplePanel {
public:
    MainProfile();

    void onAsFramePush(bool byPop) override;

    /// Refreshes everything, after a social login or logout.
    void setAvatar();
    /// Fills both tabs afresh and shows the achievements.
    void syncData();
    void setOverview(bool yes);
    void AdjustScrollPosition() { scrollTabAchievement.setNormalizedPosition(1); }
    static void moreStats();

private:
    void onCreate() override;

    void listAchievements();
    void showCounters();

    PlayerCard& card_;
    Button& btnAchievement = find<Button>("btnAchievement");
    Node& imgTabOverview = find("imgTabOverview");
    Node& imgTabAchievement = find("imgTabAchievement");
    Node& goTabOverview = find("goTabOverview");
    engine::ScrollView& scrollTabAchievement = find<engine::ScrollView>("scrollTabAchievement");
};
