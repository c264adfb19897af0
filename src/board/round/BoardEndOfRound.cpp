// From the last word, or the last second, to the result dialog.
#include "backend/progression/LevelUp.h"
#include "backend/progression/LevelUpGroupG.h"
#include "board/Board.h"
#include "board/BoardScreen.h"
#include "board/menu/BoardMenu.h"
#include "board/round/AnimGameEnd.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Sfx.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "daily/quests/PopupDailyQuest.h"
#include "puzzle/Puzzle.h"
#include "services/OwedCoins.h"

namespace {

constexpr float kBlockSeconds = 0.5f;
constexpr float kUncoverDelay = 0.5f;
/// The uncovered picture gets a moment to itself.
constexpr float kAdmireSeconds = 1;

}  // namespace

void Board::endOfRound(const RoundEnd& end, float delay) {
    if (lineAccum.inProgress()) bs.cells.wordTrain({});
    stopDelayedCalls();
    menu.closeAtOnce();
    ending_ = true;
    if (end.win) {
        if (main().AbTest->checkDailyQuest()) {
            PopupDailyQuest& quests = hierarchy().dailyQuest();
            quests.setRemoteValues();
            quests.afterGameQuest(mode(), puzzle->difficultySpec->mode);
        }
        delay = celebrate(delay);
    } else if (end.counts) {
        hierarchy().sfx->lose();
    }

    const Outcome outcome{end.win, end.millisElapsed, end.rewardCoins, end.dxp0, end.dxp1};
    after(delay, levelUpBefore(guard([this, outcome] {
              ending_ = false;
              showResult(outcome);
              completeClassicTutorial();
          })));
}

// Returns how long the result has to wait.
float Board::celebrate(float delay) {
    blockClick.setActive(true);
    corBlockClick(kBlockSeconds);
    hierarchy().sfx->confetti(true);
    rippleLetters();
    delay = std::max(delay, hierarchy().animGameEnd().launch()) / 2;
    if (mode() != PuzzleMode::reveal) return delay;
    after(kUncoverDelay, [this] { ShowEventImage(); });
    return delay + kAdmireSeconds;
}

void Board::corBlockClick(float fwait) {
    after(fwait, [this] { blockClick.setActive(false); });
}

void Board::ShowEventImage() {
    bs.uncoverPicture();
}

// The next step: `result`, or the level-up frame with `result` to follow when it hides.
std::function<void()> Board::levelUpBefore(std::function<void()> result) {
    const bool groupG = main().AbTest->isGroupG();
    if (!std::exchange(groupG ? puzzle->levelUpGroupG : puzzle->levelUp, false)) return result;

    // The level is saved together with its coins, so that closing the game before the frame shows loses neither.
    FatUser& me = *main().me;
    const auto coins = static_cast<int>(groupG ? Conf::coinRewardForLevellingUp : Conf::coinRewardForLevel(me.level()));
    OwedCoins::add(coins);
    me.toPrefs();

    FrameBase& frame = groupG ? static_cast<FrameBase&>(hierarchy().levelUpGroupG()) : hierarchy().levelUp();
    frame.delHideOnce.add(*this, std::move(result));
    return [groupG, coins] {
        OwedCoins::handOver(coins);
        groupG ? main().me->levelUpGroupG() : main().me->levelUp();
    };
}
