#include "backend/progression/SideMenuLevelBar.h"

#include "core/Main.h"
#include "core/records/FatUser.h"

void SideMenuLevelBar::UpdateData() {
    const float level = main().me->GetGameLevel();
    const int whole = static_cast<int>(level);
    levelText.setText("Level " + std::to_string(whole));
    progressImage.setFillAmount(level - static_cast<float>(whole));
}
