// The lobby's page of daily puzzles.
#pragma once

#include "core/MonoBehave.h"

class DailyTabHandler : public MonoBehave {
public:
    bool IsInitialized = false;

    void Init() {}              // PENDING: build the page
    void OnDailyTabOpened() {}  // PENDING: also calls newLobby::dailyTabIndicator.OnDailyTabOpened()
};
