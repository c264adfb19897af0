// The badge that tells a player, once, that the daily tab has been unlocked.
#pragma once

#include "core/MonoBehave.h"

class DailyTabWarningIndicator : public MonoBehave {
public:
    void CheckIconAvailability();
    void OnDailyTabOpened();

private:
    void onEnable() override { CheckIconAvailability(); }

    Node& _dailyTabWarningIcon = find("dailyTabWarningIcon");
};
