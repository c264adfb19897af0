/*
 * Shows one notice at a time by running a routine that grows it, waits for a dismissal and shrinks
 * it again. A new text stops the routine of the previous one and starts over.
 */
#include "core/dialogs/ScrollingText.h"

#include "core/anim/Twe.h"
#include "core/util/Ext.h"

namespace {

constexpr float kGrowDur = 0.6f;
constexpr float kShrinkDur = 0.4f;
constexpr float kLingerDur = 0.5f;

}  // namespace

void ScrollingText::onCreate() {
    Ext::onClickAdd(btnDismiss, [this] { dismiss(); });
}

void ScrollingText::load(const std::string& text) {
    txtMiddle.setText(text);
    setActive(true);
    // A routine still running from an earlier text would otherwise hide the new one when it ends.
    stopRoutines();
    start(present());
}

void ScrollingText::noConnection() {
    load(Ext::tr("WARN#NO-CONNECTION"));
}

void ScrollingText::ShowTryAgainLaterPopUp() {
    load(Ext::tr("WARN#Something-went-wrong"));
}

Routine ScrollingText::present() {
    btnDismiss.setInteractable(false);
    // Clears the dismissal that closed the previous notice, which would end this one as soon as it
    // had grown.
    canDismiss = false;
    co_await engine::over(kGrowDur, [this](float k) { grownTo(Twe::ipow5(k)); });
    btnDismiss.setInteractable(true);
    co_await engine::until([this] { return canDismiss; });
    co_await engine::over(kShrinkDur, [this](float k) { grownTo(1 - Twe::ipow5(k)); });
    co_await engine::seconds(kLingerDur);
    setActive(false);
    applyHideOnceChecked();
}

void ScrollingText::grownTo(float k) {
    trMain.setScale(k);
    // Scales the colours captured at construction, so that repeated calls do not compound.
    imgMiddle.setColor(colorMiddle_ * k);
    imgBackground.setColor(colorBGDefault * k);
}
