// The lobby's tab bar: it offers the tabs of the player's layout group and shows the page of the selected one.
#pragma once

#include <array>
#include <vector>

#include "core/MonoBehave.h"
#include "puzzle/rules/PuzzleMode.h"

class TabButton;

class TabGroup : public MonoBehave {
public:
    enum class TabNames { None = 0, Daily, Home_Baseline, Home_GroupG, Games_Baseline, Stats };

    /// Each child is a tab whose `data-page` names a node below `pages`.
    explicit TabGroup(Node& pages);

    void Init();
    void OnTabSelected(TabButton& button);
    void SelectTabWithIndex(TabNames name);
    void OpenLastSelectedTab();
    /// Gives every tab but the selected one its plain look.
    void ResetTabs();
    /// The same, and `button` too. The page on show stays.
    void OnTabExit(TabButton& button);
    void SyncTranslations();

private:
    /// A tab that is not up to date is built again, and opens when that is done.
    bool canOpenDailyTab();

    std::vector<TabButton*> tabButtons;
    TabButton* selectedTab = nullptr;
};

template <>
struct EnumNames<TabGroup::TabNames> {
    static constexpr std::array names{"None", "Daily", "Home_Baseline", "Home_GroupG", "Games_Baseline", "Stats"};
};
