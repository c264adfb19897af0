/*
 * Decides which tabs are offered and which one is open. Presses, the selection at the start and
 * reopening all end in OnTabSelected, which may turn the daily tab away and otherwise updates
 * selectedTab, the buttons and the pages. The constructor only makes the buttons; Init then picks
 * the list for the layout group and opens its first tab.
 */
#include "lobby/tabs/TabGroup.h"

#include <algorithm>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/ScrollingText.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Util.h"
#include "daily/tab/DailyTabHandler.h"
#include "lobby/newLobby.h"
#include "lobby/tabs/TabButton.h"
#include "services/Analytics.h"

namespace {

using TabNames = TabGroup::TabNames;

// The first of each is the one selected at the start.
constexpr std::array kBaselineTabs{TabNames::Home_Baseline, TabNames::Games_Baseline, TabNames::Stats};
constexpr std::array kOtherTabs{TabNames::Home_GroupG, TabNames::Daily, TabNames::Stats};

}  // namespace

TabGroup::TabGroup(Node& pages) {
    for (Node* tab : node().children()) {
        tabButtons.push_back(&tab->add<TabButton>(*this, pages.find(tab->data("page"))));
    }
}

void TabGroup::Init() {
    const auto& offered = main().AbTest->isBaseline() ? kBaselineTabs : kOtherTabs;
    SyncTranslations();
    for (TabButton* button : tabButtons) button->setActive(std::ranges::find(offered, button->Tab) != offered.end());
    SelectTabWithIndex(offered.front());
}

void TabGroup::OnTabSelected(TabButton& button) {
    const bool isDaily = button.Tab == TabNames::Daily;
    if (isDaily && !canOpenDailyTab()) return;

    // Set before ResetTabs, which leaves the selected button alone.
    selectedTab = &button;
    ResetTabs();
    button.Select();
    Analytics::tabScreen(button.node().name());
    for (TabButton* each : tabButtons) each->panelToOpen.setActive(each == &button);
    if (isDaily) hierarchy().newLobby->dailyTabHandler.OnDailyTabOpened();
}

void TabGroup::ResetTabs() {
    for (TabButton* button : tabButtons) {
        if (button != selectedTab) button->Deselect();
    }
}

void TabGroup::OnTabExit(TabButton& button) {
    ResetTabs();
    button.Deselect();
}

bool TabGroup::canOpenDailyTab() {
    if (!Util::hasNet()) {
        hierarchy().scrollingText().noConnection();
        return false;
    }
    DailyTabHandler& page = hierarchy().newLobby->dailyTabHandler;
    if (page.isUpToDate()) return true;
    // The tab is refused for now and selected again once the rebuild calls back, which runs both
    // checks anew. Until then selectedTab is unchanged and the earlier page stays open.
    page.rebuild(guard([this] { SelectTabWithIndex(TabNames::Daily); }));
    return false;
}

void TabGroup::SelectTabWithIndex(TabNames name) {
    const auto named = std::ranges::find(tabButtons, name, &TabButton::Tab);
    if (named == tabButtons.end()) {
        Util::warn("Invalid tab selection");
        return;
    }
    OnTabSelected(**named);
}

void TabGroup::OpenLastSelectedTab() {
    // Repeats the whole selection, so a daily tab is checked again for a connection and fresh
    // content. Before the first selection there is nothing to reopen.
    if (selectedTab) OnTabSelected(*selectedTab);
}

void TabGroup::SyncTranslations() {
    for (TabButton* button : tabButtons) button->SyncTranslations();
}
