// Level-ups and achievement checks of the local player.
#include "core/records/FatUser.h"

void FatUser::onLevelUp() {
    // PENDING: mark the round on screen, or show the frame at once
}

void FatUser::onLevelUpGroupG() {
    // PENDING: mark the round on screen, or show the frame at once
}

void FatUser::levelUp() {
    // PENDING: check the level achievements and show the frame
}

void FatUser::levelUpGroupG() {
    // PENDING: show the frame
}

void FatUser::evaluateMilestones() {
    // PENDING: bind the stored progress to the definitions
}

void FatUser::checkAchievements() {
    // PENDING: check every achievement
}

void FatUser::checkAchievementsByCategory(Milestone::Category /*category*/) {
    // PENDING: check the achievements of the category
}
