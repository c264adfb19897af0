/*
 * Draws one tab of the lobby's bar and makes the changes in the lobby that go with selecting it. A
 * press goes to the TabGroup, which decides whether the tab may open and then calls Select.
 */
#include "lobby/tabs/TabButton.h"

#include "core/Hierarchy.h"
#include "core/util/Ext.h"
#include "lobby/newLobby.h"

namespace {

constexpr Color selectedTabColor = Color::rgb(0x238BE5);
constexpr Color deselectedTabColor = Color::rgb(0x848587);

}  // namespace

// A node name that matches no tab gives None, which is in neither list of offered tabs, so
// TabGroup::Init hides that button.
TabButton::TabButton(TabGroup& group, Node& panel)
    : Tab(enumFromName<TabGroup::TabNames>(node().name()).value_or(TabGroup::TabNames::None)), panelToOpen(panel) {
    Ext::onClickAdd(node().require<Button>(), [this, &group] { group.OnTabSelected(*this); });
}

void TabButton::Select() {
    newLobby& lobby = *hierarchy().newLobby;
    const bool isGames = Tab == TabGroup::TabNames::Games_Baseline;
    if (isGames) {
        lobby.setCategorysToClick();
    } else {
        lobby.SetClassicCategoryAsDefault();
    }
    lobby.showNotchFiller(!isGames);
    show(true);
}

void TabButton::show(bool selected) {
    const Color color = selected ? selectedTabColor : deselectedTabColor;
    tabImage.setColor(color);
    tabNameText.setColor(color);
    selectionMark.setActive(selected);
}

void TabButton::SyncTranslations() {
    tabNameText.setText(Ext::tr(node().data("caption")));
}
