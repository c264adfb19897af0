/*
 * Pushes and pops frames on one shared stack and plays the transition between the two frames
 * involved. beginPush and beginPop change the stack, the input and the draw order at once, and the
 * slide or wipe that follows decides when frames are shown or hidden. A popped frame stays marked
 * by leaving_ until doHide finishes it, be it at the end of a slide, at a closed circle or on a
 * new push. As the stack may change during a transition, frames are checked against the current
 * top before they are hidden.
 */
#include "core/frames/FrameBase.h"

#include <algorithm>
#include <span>

#include "core/Hierarchy.h"
#include "core/anim/CircularAnim.h"
#include "core/anim/Ease.h"
#include "core/anim/Twe.h"
#include "core/dialogs/Popup.h"
#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "core/util/Util.h"
#include "engine/templates/Templates.h"
#include "puzzle/PuzzleOption.h"
#include "services/Analytics.h"

namespace {

/// The lower frame gives way, so that overlays in the frame container stay above both.
void drawUnder(FrameBase& lower, const FrameBase& upper) {
    const int index = upper.node().siblingIndex();
    // Indexes can be compared only under one parent. A lower frame at 5 with the upper at 2 moves
    // to 2, while one at 1 stays.
    if (lower.node().parent() == upper.node().parent() && lower.node().siblingIndex() > index) {
        lower.node().setSiblingIndex(index);
    }
}

}  // namespace

// Depth 0 is the top. With three frames, depth 1 reads slot 1 and depth 3 gives null.
FrameBase* FrameBase::fromTop(int depth) {
    return depth < numFrames ? frameStack.at(static_cast<std::size_t>(numFrames - 1 - depth)) : nullptr;
}

// Does the part of a push that all transitions share. On a full stack it returns false before
// anything has changed, and the caller must then stop.
bool FrameBase::beginPush() {
    if (numFrames == kMaxFrames) {
        Util::err("logic error: no room on the frame stack for {0}", node().name());
        return false;
    }
    // This has to come before the frame gets its slot: once it is the top, hideIfCovered would no
    // longer hide it.
    doHide();  // Completes a pop of this frame that is still under way.
    if (FrameBase* below = frameTop()) {
        drawUnder(*below, *this);
        // It stays in view during the slide, and a tap on it would start a second thing.
        below->node().setInteractable(false);
    }
    node().setInteractable(true);
    frameStack.at(static_cast<std::size_t>(numFrames++)) = this;
    onAsFrameWillPush(false);
    return true;
}

void FrameBase::framePush(FrameBase& frame, bool atOnce) {
    // Read before beginPush, after which the top is the new frame itself.
    FrameBase* below = frameTop();
    if (!frame.beginPush()) return;
    if (!below || atOnce) {
        // On this path the hook runs before the frame is shown, the reverse of the order in
        // appear.
        frame.onAsFramePush(false);
        frame.frameDoShow();
        if (below) below->hideIfCovered();
        return;
    }
    // Keeps the frame out of view until the circle has closed; the slide shows it again at once.
    frame.setActive(false);
    if (frame.presentWithCircle) {
        frame.wipeWith(*below, [&frame, below] {
            // It may have been taken off the stack while the circle was closing.
            if (std::ranges::count(std::span(frameStack.begin(), frameStack.begin() + numFrames), &frame) > 0)
                frame.appear(false);
            below->hideIfCovered();
        });
    } else {
        frame.appear(false);
        frame.slideIn(*below, 0);
    }
}

void FrameBase::asFramePushWithoutAnime() {
    FrameBase* below = frameTop();
    if (!below || !presentWithCircle) return asFramePush();
    if (!beginPush()) return;
    setActive(false);
    appear(false);
    below->hideIfCovered();
}

void FrameBase::asFramePushWithUpAnim() {
    FrameBase* below = frameTop();
    if (!below) return asFramePush();
    if (!beginPush()) return;
    appear(true);
    slideIn(*below, hierarchy().notchUpperSize);
}

// Does the part of a pop that all transitions share, and returns the leaving frame, or null when
// fewer than two are left. The stack is shortened before the hooks run, so they already see the
// returning frame as the top.
FrameBase* FrameBase::beginPop() {
    if (numFrames < 2) {
        Util::warn("logic error: no frames");
        return nullptr;
    }
    FrameBase& leaving = *frameTop();
    FrameBase& returning = *fromTop(1);
    --numFrames;
    leaving.leaving_ = true;
    // A second tap on it would pop the frame under it too.
    leaving.node().setInteractable(false);
    returning.node().setInteractable(true);
    drawUnder(returning, leaving);
    leaving.onAsFrameWillPop();
    returning.onAsFrameWillPush(true);
    return &leaving;
}

void FrameBase::framePop() {
    // Read before beginPop shortens the stack. With a single frame this is null, but then beginPop
    // returns null too and it is not used.
    FrameBase* returning = fromTop(1);
    FrameBase* leaving = beginPop();
    if (!leaving) return;
    if (leaving->presentWithCircle) {
        leaving->wipeWith(*returning, [leaving, returning] {
            // Another push or pop may have come while the circle was closing.
            if (returning->isFrameTop()) returning->appear(true);
            leaving->doHide();
        });
    } else {
        returning->appear(true);
        leaving->slideOut(hierarchy().notchUpperSize);
    }
}

void FrameBase::frameHideWithoutAnim() {
    FrameBase* returning = fromTop(1);
    FrameBase* leaving = beginPop();
    if (!leaving) return;
    returning->appear(true);
    if (leaving->presentWithCircle) {
        leaving->doHide();
    } else {
        leaving->slideOut(0);
    }
}

void FrameBase::framePopParent() {
    if (numFrames < 2) return Util::warn("logic error: no frames");
    FrameBase* top = frameTop();
    FrameBase* parent = fromTop(1);
    // The top frame moves down into its parent's slot. With A, B, C and D, the count drops to 3
    // and slot 2 receives D, which leaves A, B and D.
    frameStack.at(static_cast<std::size_t>(--numFrames - 1)) = top;
    parent->setActive(false);
}

bool FrameBase::hasBackKey() const {
    return isFrameTop() && !hierarchy().popup->active();
}

void FrameBase::onUpdate() {
    if (hideByBackKey && hasBackKey()) Util::injectBackButton(pressedBackKey);
}

void FrameBase::frameDoShow() {
    Analytics::screen(node().name(), std::string(nameOf(Prefs::puzzleMode())), 0);
    setActive(true);
}

void FrameBase::appear(bool byPop) {
    frameDoShow();
    onAsFramePush(byPop);
}

// The frame that covered this one may have been popped again before its transition ended.
void FrameBase::hideIfCovered() {
    if (!isFrameTop()) setActive(false);
}

void FrameBase::doHide() {
    // The flag is cleared as it is read, so the several paths that lead here finish each pop once,
    // and a frame that is not leaving is left alone.
    if (!std::exchange(leaving_, false)) return;
    stopSliding();
    node().setInteractable(true);
    hideIfCovered();
    onAsFramePop();
    // Comes last, so that the callbacks find the frame hidden and its own hook already run.
    applyHideOnceChecked();
}

void FrameBase::stopSliding() {
    slide_.stop();
    // An interrupted slide would otherwise leave the frame shifted.
    node().setPosition({0, 0});
}

void FrameBase::slideIn(FrameBase& below, float notchPlus) {
    stopSliding();
    slide_ = Ease::BottomToTop(node(), 1, notchPlus)
                 .tween(Twe::opow4)
                 .endFn(below.guard([&below] { below.hideIfCovered(); }))
                 .run(Conf::frameShowDur)
                 .coru();
}

void FrameBase::slideOut(float notchPlus) {
    // The returning frame's hook runs before this and may have pushed the leaving frame again,
    // which clears the flag. Sliding it out would then remove a frame that is back on the stack.
    if (!leaving_) return;
    stopSliding();
    slide_ = Ease::TopToBottom(node(), 1, notchPlus)
                 .tween(Twe::opow4)
                 .endFn([this] { doHide(); })
                 .run(Conf::frameHideDur)
                 .coru();
}

// Picks the circle's colour. If either frame is the board, the mode of the round gives its board
// theme; otherwise the active category gives its lobby theme. Without a mode or a theme the accent
// colour is used.
void FrameBase::wipeWith(const FrameBase& other, std::function<void()> exchange) const {
    const Hierarchy& registry = hierarchy();
    const PuzzleTheme* theme = nullptr;
    const bool toOrFromBoard = registry.isBoard(*this) || registry.isBoard(other);
    if (const PuzzleOption* mode = toOrFromBoard ? registry.modeOfRound() : registry.activeCategory()) {
        theme = (toOrFromBoard ? mode->themeForBoard : mode->themeForLobby).get();
    }
    registry.circularAnim->blink(theme ? theme->color : engine::namedColor("accent"),
                                 guard(other.guard(std::move(exchange))));
}
