// The button above a mode's categories that shows today's date and leads to the mode's calendar.
#pragma once

#include <memory>

#include "core/MonoBehave.h"

class LeaderboardOverview;
class PuzzleOption;

class DailyTab : public MonoBehave {
public:
    /// The number on the badge, which shows only above 0.
    int remaining = 0;

    void load(PuzzleOption& option);
    void syncRemaining();

private:
    void onEnable() override;
    void onDisable() override { watching_.revoke(); }

    void watchOverview();
    void sync();

    PuzzleOption* po = nullptr;
    Text& txtDay = find<Text>("txtDay");
    Text& txtDate = find<Text>("txtDate");
    Image& imgDate = find<Image>("imgDate");
    Image& imgArrow = find<Image>("imgArrow");
    Node& imgBadge = find("imgBadge");
    Text& txtBadge = find<Text>("txtBadge");
    engine::Lifetime watching_;
};
