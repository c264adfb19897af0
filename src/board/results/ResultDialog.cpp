#include "board/results/ResultDialog.h"

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/anim/CircularAnim.h"
#include "core/util/Util.h"
#include "puzzle/Puzzle.h"
#include "services/EarnCoin.h"

namespace {

constexpr Color kLossDiscColor = Color::rgb(0xE3E5F4);
constexpr float kCoverDur = 1;
constexpr float kCoverDelay = 0.2f;

}  // namespace

void ResultDialog::present(bool win) {
    node().setInteractable(true);
    cheer.setActive(win);
    badgeDisc.setColor(win ? winDiscColor_ : kLossDiscColor);
    // A dialog that only ever follows a win names no pictures, and keeps the one it was built with.
    const std::string_view picture = node().data(win ? "win" : "loss");
    if (!picture.empty()) imgIcon.setPicture(std::string(picture));
    showAnimated();
}

void ResultDialog::leave() {
    if (hierarchy().board->isFrameTop()) FrameBase::asFramePop();
    hideAnimated();
}

void ResultDialog::hideThen(std::function<void()> action) {
    delHideOnce.add(*this, std::move(action));
    hideAnimated();
}

void ResultDialog::underWipe(std::function<void()> action) {
    hierarchy().circularAnim->blink(activeModeColor(), guard(std::move(action)));
}

void ResultDialog::replay() {
    underWipe([] {
        const Board& board = *hierarchy().board;
        if (board.isFrameTop() && board.puzzle) board.puzzle->onRestartShuffled();
    });
}

void ResultDialog::coverThen(std::function<void()> action) {
    // The dialog stays up while the wipe closes, but has had its answer.
    node().setInteractable(false);
    hierarchy().earnCoin().managedInterrupt();
    hierarchy().circularAnim->blinkShow(
        activeModeColor(), guard([this, action = std::move(action)] { hideThen(action); }), kCoverDur, kCoverDelay);
}

Color ResultDialog::modeColor(const Puzzle& puzzle) {
    return puzzle.spec->themeForBoard->color;
}

Color ResultDialog::activeModeColor() {
    return hierarchy().modeOfRound()->themeForBoard->color;
}

// Merely closing, as other dialogs do, would leave the player on a finished board.
void ResultDialog::onUpdate() {
    if (isCurrentPopup() && node().interactable()) Util::injectBackButton([this] { leave(); });
}
