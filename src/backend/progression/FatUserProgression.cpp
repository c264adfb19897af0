// Where the local player's level-ups and achievements meet the screens.
#include "backend/progression/LevelUp.h"
#include "backend/progression/LevelUpGroupG.h"
#include "backend/progression/PopupAchievement.h"
#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Util.h"
#include "daily/quests/DailyQuest.h"
#include "puzzle/Puzzle.h"
#include "services/Analytics.h"

namespace {

// Compares addresses, so a copy of the player's record does not count. Without a running Main
// nobody is local.
bool isLocalPlayer(const FatUser& user) {
    const Main* main = Main::Instance();
    return main && main->me.get() == &user;
}

/// A level-up never interrupts a round: the board shows it when the round ends.
Puzzle* roundOnScreen() {
    // Null when there is no board, when another frame lies on top of it, or when it holds no
    // puzzle; the callers then show the level-up at once.
    Board* board = MonoBehave::hierarchy().board;
    return board && board->isFrameTop() ? board->puzzle.get() : nullptr;
}

}  // namespace

// Does nothing for other players' records. During a round it only sets a flag on the puzzle.
void FatUser::onLevelUp() {
    if (!isLocalPlayer(*this)) return;
    if (Puzzle* round = roundOnScreen()) {
        round->levelUp = true;
    } else {
        levelUp();
    }
}

void FatUser::onLevelUpGroupG() {
    if (!isLocalPlayer(*this)) return;
    if (Puzzle* round = roundOnScreen()) {
        round->levelUpGroupG = true;
    } else {
        levelUpGroupG();
    }
}

void FatUser::levelUp() {
    // Read before the achievements are checked, because a milestone reached there can add XP. The
    // popup, its reward and the analytics event thus all speak of the same level.
    const std::uint32_t reached = level();
    checkAchievementsByCategory(Milestone::Category::reachLevel);
    MonoBehave::hierarchy().levelUp().load(static_cast<int>(reached),
                                           static_cast<int>(Conf::coinRewardForLevel(reached)));
    Analytics::evLevelUp(reached);
}

void FatUser::levelUpGroupG() {
    MonoBehave::hierarchy().levelUpGroupG().load();
}

void FatUser::evaluateMilestones() {
    Milestone::bind(milestones2, Milestone::populateByPanel());
    Util::log("{0} milestones", milestones2.size());
}

void FatUser::checkAchievements() {
    for (Milestone& milestone : milestones2) milestone.operate(*this);
}

void FatUser::checkAchievementsByCategory(Milestone::Category category) {
    for (Milestone& milestone : milestones2) {
        if (milestone.mop && milestone.mop->category == category) milestone.operate(*this);
    }
}

void FatUser::showAchivementPopupForDailyQuest(const DailyQuest& quest) const {
    if (!FirebaseAbTest::current().isActiveDailyQuest) return;
    for (const Milestone& milestone : milestones2) {
        // Only shows the popup, through operate2: nothing is measured and no reward is paid, which
        // is why this method can be const.
        if (milestone.mop && milestone.mop->dontshow && milestone.mop->gameType == quest.mode) milestone.operate2();
    }
}

// Pays the rewards when measure says so, then announces them. A player who is not the local one
// still gets XP and coins, but no popup appears.
void Milestone::operate(FatUser& player) {
    if (!measure(player)) return;
    if (mop->rewardXP > 0) player.addXP(mop->rewardXP);
    if (mop->rewardCoins > 0) player.addCoins(mop->rewardCoins, "milestone", nameOf(mop->gameType));
    if (!isLocalPlayer(player)) return;
    // Has to follow addCoins, so that the display shows the new total.
    Main::syncCoinDisplay();
    operate2();
}

void Milestone::operate2() const {
    MonoBehave::hierarchy().popupAchievement().load(*this);
}
