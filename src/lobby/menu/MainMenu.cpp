/*
 * Slides a drawer in and out by moving its foreground and fading its backdrop with the same value.
 * load opens it and refreshes the card, the quest count and the version text, and hide closes it;
 * both end in showOverlap. The buttons for other frames leave the drawer open, whereas toStats
 * closes it.
 */
#include "lobby/menu/MainMenu.h"

#include <algorithm>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/frames/Avatars.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/quests/PopupDailyQuest.h"
#include "engine/platform/Device.h"
#include "lobby/help/MmHelp.h"
#include "lobby/menu/MainProfile.h"
#include "lobby/menu/PlayerCard.h"
#include "lobby/newLobby.h"
#include "lobby/settings/MainSettings.h"
#include "lobby/tabs/TabGroup.h"

namespace {

constexpr float kLongestSlide = 1000;
constexpr float kUncoveredWidth = 80;

}  // namespace

MainMenu::MainMenu() : card_(attach<PlayerCard>("card", "txtUpper", "txtLower", "proXP")) {}

void MainMenu::onCreate() {
    Ext::onClickAdd(find<Button>("btnDailyQuest"), toDailyQuest);
    Ext::onClickAdd(find<Button>("btnProfile"), [] { hierarchy().profile().asFramePush(); });
    Ext::onClickAdd(find<Button>("btnSettings"), [] { hierarchy().settings().asFramePush(); });
    Ext::onClickAdd(find<Button>("btnHelp"), [] { hierarchy().help().asFramePush(); });
    Ext::onClickAdd(find<Button>("btnAvatar"), [] { hierarchy().avatars().asFramePush(); });
    const auto close = [this] { hide(); };
    Ext::onClickAdd(find<Button>("btnClose"), close);
    // This button is the node that carries the fading backdrop, so a tap beside the drawer closes
    // it.
    Ext::onClickAdd(find<Button>("btnCloseTap"), close, false);
    // load reads the count only on opening; this keeps the badge current after that.
    Prefs::onDailyQuestCount.add(*this, [this](int count) { showQuestsLeft(count); });
}

void MainMenu::onUpdate() {
    // The drawer is no frame and has no back key of its own, so it borrows the lobby's. The lobby
    // in turn ignores the key while the drawer is active.
    if (hierarchy().newLobby->hasBackKey()) Util::injectBackButton([this] { hide(); });
}

void MainMenu::load() {
    show();
    syncAvatar();
    showQuestsLeft(Prefs::dailyQuestCount());
    txtVersion.setText(Util::format("v{0}/{1} {2}", engine::Device::version(), Conf::internalBuildCode,
                                    main().me->giderosUser() ? "g" : "n"));
}

void MainMenu::hide() {
    // Sliding out starts from fully shown, which would flash a closed menu.
    if (activeSelf()) showOverlap(false);
}

void MainMenu::showOverlap(bool yes) {
    Util::showFrame(node(), yes, Conf::menuShowDur, Conf::menuHideDur, [this, width = maxWidth()](float shown) {
        // Runs from -width to 0: with a width of 670 and a quarter shown, x is 670 * (0.25 - 1) =
        // -502.5. The clamp keeps the drawer from passing either end.
        trForegorund.setPosition({width * (engine::clamp01(shown) - 1), 0});
        // Scales the colour read at construction, not the current one, so repeated fades do not
        // darken it for good.
        imgBackground.setColor({colorBG.r * shown, colorBG.g * shown, colorBG.b * shown, colorBG.a * shown});
    });
}

float MainMenu::maxWidth() const {
    // A node 750 wide gives a slide of 670; one 1200 wide would give 1120 and is held at 1000.
    return std::min(node().size().x - kUncoveredWidth, kLongestSlide);
}

void MainMenu::syncAvatar() {
    card_.showAvatar();
    syncLevel();
}

void MainMenu::syncLevel() {
    card_.showLevel();
}

void MainMenu::showQuestsLeft(int count) {
    imgDailyQuest.setActive(count > 0);
    txtDQuestCount.setText(Ext::grouped(count));
}

void MainMenu::toStats() {
    hide();
    hierarchy().newLobby->tabGroup.SelectTabWithIndex(TabGroup::TabNames::Stats);
}

void MainMenu::toDailyQuest() {
    hierarchy().dailyQuest().asFramePush();
}
