/*
 * Fills one row of the achievements list from a milestone, with its text, progress, badge and
 * either the medal or the reward still to be earned.
 */
#include "backend/progression/AchievementItem.h"

#include "backend/progression/Milestone.h"
#include "core/util/Ext.h"

namespace {

constexpr float kFillSeconds = 0.4f;

}  // namespace

void AchievementItem::load(const Milestone& milestone) {
    const bool earned = milestone.completed();
    txtLabel.setText(Ext::tr(milestone.desc()));
    txtProgress.setText(Ext::toPercentStr(milestone.progress01()));
    progress.animFromZero(milestone.progress01(), kFillSeconds);
    // From here on the milestone's mop is dereferenced, so it must be set.
    imgBadge.setPicture(milestone.mop->sprite);
    find("medal").setActive(earned);
    find("imgDone").setActive(earned);
    find("reward").setActive(!earned && milestone.mop->rewardCoins > 0);
    find<Text>("txtReward").setText(Ext::grouped(milestone.mop->rewardCoins));
}
