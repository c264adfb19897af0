// The statistics of the current language, the page of the lobby's Stats tab: an overview and six modes.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/frames/FrameBase.h"
#include "daily/stats/StatItems.h"
#include "engine/ui/ScrollView.h"

class PuzzleOption;

class StatsScreen : public FrameBase {
public:
    void onAsFramePush(bool byPop) override;

    /// Selects a tab and builds its content afresh, a block or a row each frame.
    void loadTab(std::size_t idx);

private:
    void onCreate() override { initTabs(); }
    void onEnable() override { loadTab(0); }

    void initTabs();
    void revealTab(std::size_t idx);
    Routine scrollTabsTo(float offset);

    Routine loadOverview();
    Routine loadMode(const PuzzleOption& po);
    Routine loadMultiplayer();
    void push3stats(std::initializer_list<StatGridItem::Counter> counters);
    /// A page shorter than its view grows its counters up to square cards, figures and all, and lets its last card
    /// take what they leave; a page that scrolls keeps them as they are.
    void useRoom();
    Routine pushBestTime(PuzzleMode mode);
    Routine pushLastGames();
    void pushEmptyState(const PuzzleOption& po, const char* textKey);
    void pushEmptyOverview();
    /// Adds one of the template's definitions to the content.
    Node& push(const std::string& block);

    engine::ScrollView& hscrollTabs = find<engine::ScrollView>("hscrollTabs");
    engine::ScrollView& vscrollMain = find<engine::ScrollView>("vscrollMain");
    std::vector<StatTabItem*> tabs;
};
