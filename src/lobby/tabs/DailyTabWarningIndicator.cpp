/*
 * Shows the badge to players of group G who have reached the unlock level, until they open the tab
 * and a stored key marks it as seen.
 */
#include "lobby/tabs/DailyTabWarningIndicator.h"

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"

void DailyTabWarningIndicator::CheckIconAvailability() {
    const bool unlocked = main().AbTest->isGroupG() && main().me->GetGameLevel() >= Conf::dailyTabUnlockLevel;
    _dailyTabWarningIcon.setActive(unlocked && !Prefs::hasKey(Conf::dailyTabUnlockedAndShownKey));
}

void DailyTabWarningIndicator::OnDailyTabOpened() {
    // Without this test, opening the tab with no badge showing would store the key.
    if (!_dailyTabWarningIcon.activeSelf()) return;
    Prefs::setInt(Conf::dailyTabUnlockedAndShownKey, 1);
    _dailyTabWarningIcon.setActive(false);
}
