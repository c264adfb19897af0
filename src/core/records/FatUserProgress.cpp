// The local player's level-ups and achievements, as the record keeps them. What they show is the view's business.
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Util.h"
#include "daily/quests/DailyQuest.h"
#include "services/Analytics.h"

// Only tells the view. The achievement check and the level-up frame are in `levelUp`, which is not
// called from here.
void FatUser::onLevelUp() {
    if (view) view->levelReached(*this, false);
}

void FatUser::onLevelUpGroupG() {
    if (view) view->levelReached(*this, true);
}

void FatUser::levelUp() {
    // Read once, so that the frame, its reward and the analytics event name the same level even if
    // an achievement should alter the record.
    const std::uint32_t reached = level();
    checkAchievementsByCategory(Milestone::Category::reachLevel);
    if (view) view->showLevelUp(reached, Conf::coinRewardForLevel(reached));
    Analytics::evLevelUp(reached);
}

void FatUser::levelUpGroupG() {
    if (view) view->showLevelUpGroupG();
}

void FatUser::evaluateMilestones() {
    Milestone::bind(milestones2, Milestone::populateByPanel());
    Util::debug("{0} milestones", milestones2.size());
}

void FatUser::checkAchievements() {
    for (Milestone& milestone : milestones2) milestone.operate(*this);
}

void FatUser::checkAchievementsByCategory(Milestone::Category category) {
    for (Milestone& milestone : milestones2) {
        // An entry with a null `mop` has no category to compare and is passed over.
        if (milestone.mop && milestone.mop->category == category) milestone.operate(*this);
    }
}

// Does nothing while daily quests are switched off. Otherwise each `dontshow` milestone of the
// quest's mode is run, not just the first match.
void FatUser::showAchivementPopupForDailyQuest(const DailyQuest& quest) const {
    if (!FirebaseAbTest::current().isActiveDailyQuest) return;
    for (const Milestone& milestone : milestones2) {
        if (milestone.mop && milestone.mop->dontshow && milestone.mop->gameType == quest.mode)
            milestone.operate2(*this);
    }
}
