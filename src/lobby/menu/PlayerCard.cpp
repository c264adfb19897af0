/*
 * Writes the local player's data into one card, reading the user afresh on each call. Its owners
 * must call showAvatar and showLevel after a change, since only a change of language refreshes
 * anything by itself, and then just the texts.
 */
#include "lobby/menu/PlayerCard.h"

#include "backend/progression/Progress.h"
#include "backend/progression/SideMenuLevelBar.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Ext.h"

namespace {

constexpr float kFillSeconds = 0.4f;

}  // namespace

PlayerCard::PlayerCard(std::string_view name, std::string_view location, std::string_view bar)
    : txtName(find<Text>(name)),
      txtLocation(find<Text>(location)),
      progressXP(attach<Progress>(bar)),
      levelByGameCount(attach<SideMenuLevelBar>("levelByGameCount")) {}

void PlayerCard::showAvatar() {
    main().me->avatar().setImage(imgAvatar);
}

void PlayerCard::showLevel() {
    showTexts();

    // Group G counts its levels in rounds, so the experience bar goes, and its two texts with it.
    const bool byGameCount = main().AbTest->isGroupG();
    // The two bars are switched in opposite directions, so exactly one is visible afterwards.
    levelByGameCount.setActive(byGameCount);
    progressXP.setActive(!byGameCount);
    if (byGameCount) {
        levelByGameCount.UpdateData();
    } else {
        progressXP.animFromZero(main().me->xpNormalized(), kFillSeconds);
    }
}

void PlayerCard::showTexts() {
    // Until this is set, a change of language leaves the card alone.
    shown_ = true;
    const FatUser& me = *main().me;
    // The name comes with the first login.
    txtName.setText(me.name().empty() ? Ext::tr("PROFILE#Nameless") : Ext::shownName(me.name()));
    txtLocation.setText(me.location());
    // Switched both ways, so a location that arrives later brings the line back.
    txtLocation.setActive(!me.location().empty());
    txtLevel.setText(Ext::tr("NOS#LEVEL {0}", me.level()));
    txtXP.setText(Ext::tr("NOS#{0}/{1} XP", me.xp(), me.xpMax()));
}
