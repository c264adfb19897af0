/*
 * Fills the profile blocks from a SlimUser record; the experience block also remembers the figures
 * it drew, so that repeated calls of follow() restart the bar only on a change.
 */
#include "multiplayer/screens/ProfileItems.h"

#include "backend/progression/Progress.h"
#include "core/records/SlimUser.h"
#include "core/util/Ext.h"
#include "services/social/FacebookBtn.h"

namespace {

constexpr float kFillSeconds = 0.4f;

}  // namespace

MPAvatarItem::MPAvatarItem() : btnFacebook(attach<FacebookBtn>("btnFacebook")) {}

void MPAvatarItem::show(const SlimUser& player) {
    player.avatar().setImage(imgAvatar);
    txtName.setText(Ext::shownName(player.nameForMultiplayer()));
}

MPXpItem::MPXpItem() : progressXP(attach<Progress>("progressXP")) {}

void MPXpItem::show(const SlimUser& player) {
    shown_ = {player.level(), player.xp()};
    progressXP.animFromZero(player.xpNormalized(), kFillSeconds);
    txtXP.setText(Ext::tr("NOS#{0}/{1} XP", player.xp(), player.xpMax()));
    txtLevel.setText(Ext::tr("NOS#LEVEL {0}", player.level()));
}

void MPXpItem::follow(const SlimUser& player) {
    // Both figures count: going from level 3 with 20 XP to level 4 with 20 XP changes only the
    // first.
    if (shown_ != std::pair(player.level(), player.xp())) show(player);
}
