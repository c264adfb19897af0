// How the dialog layer shows and hides. PopupDialogs.cpp has its getters.
#include "core/dialogs/Popup.h"

#include "core/Hierarchy.h"
#include "core/anim/Ease.h"
#include "core/dialogs/PopupBase.h"
#include "core/look/Sfx.h"
#include "core/settings/Conf.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"

namespace {

// Runs a dialog through slide in, swing, rest and slide out, with currentPopup, hiding_ and
// motion_ as the shared state. showAnimated leads through slide to postShow, and both ways of
// hiding lead through hide and slide to postHide. Presses are off from the start of a slide until
// postShow.
constexpr float kSwingDur = 0.6f;
/// The panel comes to rest at half of this below its place.
constexpr float kSwingDepth = 80;

}  // namespace

void Popup::onCreate() {
    hierarchy().coverNotches(node());
    Ext::onClickAdd(
        btnTopBackground, [this] { pressedBackground(); }, false);
}

void Popup::onUpdate() {
    if (currentPopup && currentPopup->hideByBackKey) Util::injectBackButton([this] { pressedBackKey(); });
}

void Popup::showAnimated(PopupBase& dialog) {
    // This has to come before currentPopup is replaced, because cutHideShort finishes off the
    // dialog that it points to.
    if (hiding_) cutHideShort();
    if (currentPopup && currentPopup != &dialog) currentPopup->setActive(false);
    setActive(true);
    currentPopup = &dialog;
    if (dialog.sfxShowHide) hierarchy().sfx->popupOpen();
    // Walks a copy of the child list, so a change to the list during the loop does no harm.
    for (Node* child : std::vector(trDialogs.children())) child->setActive(false);
    dialog.setActive(true);
    dialog.node().layoutNow();
    slide(Ease::PopupBottomToTop(dialog, dialog.trMain), color0, color1, Conf::popupShowDur, [this] { postShow(); });
}

void Popup::slide(Ease motion, Color from, Color to, float duration, std::function<void()> end) {
    node().setInteractable(false);
    motion_.stop();
    const auto dim = [this, from, to](float /*k*/, float kt) {
        imgTopBackground.setColor(engine::lerp(from, to, engine::clamp01(kt)));
    };
    motion_ = motion.tween(Twe::opow4).extFn(dim).endFn(std::move(end)).run(duration).coru();
}

void Popup::postShow() {
    node().setInteractable(true);
    customSine(currentPopup->trMain, kSwingDur);
    currentPopup->postShow();
}

void Popup::customSine(Node& panel, float duration) {
    const auto swing = [&panel, from = panel.position()](float k, float /*kt*/) {
        panel.setPosition(from - Vec2{0, kSwingDepth} * Twe::customSine(k));
    };
    // Kept in motion_ like the slide, so that the next slide stops the swing and the two do not
    // both move the panel.
    motion_ = Ease(panel).fn(swing).run(duration).coru();
}

void Popup::hideAnimated() {
    // A second request during the slide out is ignored, which would otherwise start the slide
    // again.
    if (!currentPopup || hiding_) return;
    if (currentPopup->sfxShowHide) hierarchy().sfx->popupClose();
    hide(Ease::PopupTopToBottom(*currentPopup, currentPopup->trMain));
}

void Popup::hideAnimatedLong() {
    if (!currentPopup || hiding_) return;
    hierarchy().sfx->popupClose();
    hide(Ease::PopupTopToBottomPopop(*currentPopup, currentPopup->trMain));
}

void Popup::hide(Ease motion) {
    hiding_ = true;
    slide(std::move(motion), color1, color0, Conf::popupHideDur, [this] { postHide(); });
}

void Popup::postHide() {
    // The state is cleared and the layer switched off before the callbacks run. A callback may
    // show another dialog, and switching off afterwards would hide that one.
    hiding_ = false;
    PopupBase& hidden = *std::exchange(currentPopup, nullptr);
    setActive(false);
    hidden.setActive(false);
    hidden.postHide();
    hidden.applyHideOnceChecked();
}

// The callbacks wait for the next frame: run now, they would act in the middle of the other dialog's show.
void Popup::cutHideShort() {
    hiding_ = false;
    motion_.stop();
    PopupBase& hidden = *std::exchange(currentPopup, nullptr);
    hidden.setActive(false);
    hidden.postHide();
    // The callbacks are moved out of the dialog, so those added for its next showing are not run
    // along with them.
    after(0, [calls = std::exchange(hidden.delHideOnce, {})]() mutable { calls.run(); });
}

void Popup::pressedBackKey() {
    if (!currentPopup || hiding_) return;
    // If the dialog starts a hide of its own in this call, hiding_ is set and the hideAnimated
    // below does nothing.
    currentPopup->pressedBackKey();
    hideAnimated();
}

void Popup::pressedBackground() {
    // hideByBackKey is checked here for the backdrop, while for the back key onUpdate checks it
    // before asking for the key.
    if (!currentPopup || hiding_ || !currentPopup->hideByBackKey) return;
    currentPopup->pressedBackground();
    hideAnimated();
}
