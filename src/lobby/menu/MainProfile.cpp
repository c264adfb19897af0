/*
 * Shows the player's card with two tabs, achievements and totals, of which one is visible at a
 * time. A fresh push runs syncData, which rebuilds both tabs, while a return from a frame above
 * refreshes the card alone. After a social login or logout, setAvatar renews card and tabs and
 * passes the change on to the side menu.
 */
#include "lobby/menu/MainProfile.h"

#include "backend/progression/AchievementItem.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/frames/Avatars.h"
#include "core/look/Colors.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "lobby/menu/MainMenu.h"
#include "lobby/menu/PlayerCard.h"
#include "lobby/newLobby.h"
#include "puzzle/I18nComp.h"
#include "services/Analytics.h"
#include "services/social/FacebookBtn.h"

MainProfile::MainProfile() : card_(attach<PlayerCard>("card", "txtName", "txtLocation", "progressXP")) {
    auto& btnFacebook = attach<FacebookBtn>("btnFacebook");
    // The success flag is ignored, so a login that failed refreshes the panel too.
    btnFacebook.fnLogin = [this](bool /*success*/) { setAvatar(); };
    btnFacebook.fnLogout = [this] { setAvatar(); };
}

void MainProfile::onCreate() {
    SimplePanel::onCreate();
    imgHeaderBG.setColor(hierarchy().colors->profileMenuBGColor);
    Ext::onClickAdd(find<Button>("btnOverview"), [this] { setOverview(true); });
    Ext::onClickAdd(btnAchievement, [this] { setOverview(false); });
    Ext::onClickAdd(find<Button>("btnAvatar"), [] { hierarchy().avatars().asFramePush(); });
    Ext::onClickAdd(find<Button>("btnMoreStats"), moreStats);
}

void MainProfile::onAsFramePush(bool byPop) {
    card_.showAvatar();
    card_.showLevel();
    // On the way back, from the avatars for instance, the chosen tab and its scroll position stay
    // as the player left them, and the visit is not logged a second time.
    if (byPop) return;
    Analytics::evProfileOpened();
    syncData();
}

void MainProfile::setAvatar() {
    card_.showAvatar();
    card_.showLevel();
    syncData();
    // The menu is still open underneath.
    hierarchy().newLobby->mainMenu.syncAvatar();
}

void MainProfile::syncData() {
    setOverview(false);
    listAchievements();
    showCounters();
}

void MainProfile::listAchievements() {
    Node& list = scrollTabAchievement.content();
    // The list is refilled on each sync, so the old items have to go or they would appear twice.
    Ext::destroyChildren(list);
    const std::vector<Milestone>& milestones = main().me->milestones2;
    for (const Milestone& milestone : milestones) {
        const bool hidden = milestone.isShowing();
        if (!hidden) list.make<AchievementItem>(AchievementItem::kTemplate).load(milestone);
    }
    btnAchievement.label().setText(Ext::tr("NOS#Achievements ({0})", milestones.size()));
}

void MainProfile::showCounters() {
    const Stats2::Slot& totals = main().me->stats2.byCurrentLanguage();
    // Each slot node needs a txtCount and a txtLabel beneath it. The count is given to both.
    const auto show = [this](const char* slot, std::uint32_t count) {
        find(slot).find<Text>("txtCount").setText(Ext::grouped(count));
        I18nComp2::count(find(slot).find<Text>("txtLabel"), count);
    };
    show("ssWordsFound", totals.numWordsFound);
    show("ssCompleted", totals.numPlayed);
    show("ssDailyPuzzle", totals.numPlayedDailies);
    show("ssRounds", totals.numPlayed);
    show("ssWins", totals.numWins);
    show("ssLosts", totals.numLosses());
}

// Flips the content and the tab image of both tabs together, so the pairs cannot disagree. Opening
// the achievements also resets their scroll position.
void MainProfile::setOverview(bool yes) {
    goTabOverview.setActive(yes);
    imgTabOverview.setActive(yes);
    scrollTabAchievement.setActive(!yes);
    imgTabAchievement.setActive(!yes);
    if (!yes) AdjustScrollPosition();
}

void MainProfile::moreStats() {
    Analytics::evProfileMoreStats();
    // The statistics are a page of the lobby underneath, so this panel leaves first; toStats then
    // closes the side menu if it is open.
    asFramePop();
    hierarchy().newLobby->mainMenu.toStats();
}
