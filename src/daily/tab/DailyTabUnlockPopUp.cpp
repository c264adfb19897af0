/*
 * Whenever the pop-up is enabled, splits the player's level into a number and a bar: 7.25 shows as
 * 7 with a quarter filled.
 */
#include "daily/tab/DailyTabUnlockPopUp.h"

#include <cmath>

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/util/Ext.h"

void DailyTabUnlockPopUp::onEnable() {
    const float level = main().me->GetGameLevel();
    unlockText.setText(Ext::tr("NOS#InsufficientLevelForDailyTab", Conf::dailyTabUnlockLevel));
    levelText.setText(Ext::tr("NOS#Map Level {0}", static_cast<int>(level)));
    levelBar.setFillAmount(level - std::floor(level));
}
