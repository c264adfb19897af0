/*
 * Passes progress events from the player's record on to the screens. levelReached() decides about
 * timing: with a round on screen it only marks the puzzle, otherwise it tells the player's record
 * at once. The other methods forward straight to a frame, the toast or the coin display.
 */
#include "backend/progression/ProgressScreens.h"

#include "backend/progression/LevelUp.h"
#include "backend/progression/LevelUpGroupG.h"
#include "backend/progression/PopupAchievement.h"
#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "puzzle/Puzzle.h"

namespace {

/// A level-up never interrupts a round: the board shows it when the round ends.
Puzzle* roundOnScreen() {
    Board* board = MonoBehave::hierarchy().board;
    // A board that is covered by another frame doesn't count as a round on screen.
    return board && board->isFrameTop() ? board->puzzle.get() : nullptr;
}

}  // namespace

ProgressScreens& ProgressScreens::instance() {
    static ProgressScreens screens;
    return screens;
}

void ProgressScreens::levelReached(FatUser& player, bool groupG) {
    // The flag is set on the puzzle, so several levels gained in one round leave a single mark for
    // each kind.
    if (Puzzle* round = roundOnScreen()) {
        (groupG ? round->levelUpGroupG : round->levelUp) = true;
    } else {
        groupG ? player.levelUpGroupG() : player.levelUp();
    }
}

void ProgressScreens::showLevelUp(std::uint32_t level, std::uint32_t coins) {
    MonoBehave::hierarchy().levelUp().load(static_cast<int>(level), static_cast<int>(coins));
}

void ProgressScreens::showLevelUpGroupG() {
    MonoBehave::hierarchy().levelUpGroupG().load();
}

void ProgressScreens::showAchievement(const Milestone& milestone) {
    MonoBehave::hierarchy().popupAchievement().load(milestone);
}

void ProgressScreens::coinsChanged() {
    Main::syncCoinDisplay();
}
