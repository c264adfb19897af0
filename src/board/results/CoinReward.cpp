/*
 * Splits a result's coins into two sums: the mode's reward, which is paid from here, and the total
 * on show, which after a win also counts the grid's reward. Each part must pass the threshold by
 * itself to count.
 */
#include "board/results/CoinReward.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/util/Util.h"
#include "puzzle/Puzzle.h"
#include "services/EarnCoin.h"

namespace {

/// Rewards up to this are not paid.
constexpr int kLargestUnpaidReward = 30;

int payable(int reward) {
    return reward > kLargestUnpaidReward ? reward : 0;
}

}  // namespace

void CoinReward::pay(const Puzzle& puzzle, bool win, int gridReward, Node& actions) {
    const PuzzleLogic& logic = *puzzle.spec->logic;
    const int amount = payable(win ? logic.coinRewardWin : logic.coinRewardLose);
    // A win with a mode reward of 50 and a grid reward of 40 shows +90 and pays 50; a grid reward
    // of 20 would leave the sum at +50.
    const int shown = amount + (win ? payable(gridReward) : 0);
    setActive(shown > 0);
    txtCoinsWon.setText(Util::format("+{0}", shown));
    if (amount == 0) return;

    hierarchy().earnCoin().managedLoad(node(), &actions, amount, Main::syncCoinDisplay, false);
    EarnCoin::report(amount, std::string(nameOf(puzzle.spec->mode)));
}
