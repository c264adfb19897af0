// Covers the daily tab until the player's game level has opened it.
#pragma once

#include "core/MonoBehave.h"

class DailyTabUnlockPopUp : public MonoBehave {
private:
    void onEnable() override;

    Text& unlockText = find<Text>("unlockText");
    Text& levelText = find<Text>("levelText");
    Image& levelBar = find<Image>("levelBarFill");
};
