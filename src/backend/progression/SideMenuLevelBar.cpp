/*
 * Splits the game level into its whole part and fraction: 7.25 reads as level 7 with a
 * quarter-full bar.
 */
#include "backend/progression/SideMenuLevelBar.h"

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"

void SideMenuLevelBar::UpdateData() {
    const float level = main().me->GetGameLevel();
    const int whole = static_cast<int>(level);
    levelText.setText(Ext::tr("NOS#Level {0}", whole));
    progressImage.setFillAmount(level - static_cast<float>(whole));
}
