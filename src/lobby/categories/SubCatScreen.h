// The choice of a word category or a story for a round of the active mode.
#pragma once

#include <string>
#include <vector>

#include "lobby/categories/CategoryScreen.h"
#include "puzzle/rules/content/PuzzleSource.h"

class DailyTab;

class SubCatScreen : public CategoryScreen {
public:
    SubCatScreen();

    void onAsFrameWillPush(bool byPop) override;

    /// The button that leads to the mode's daily puzzles.
    DailyTab& tabDaily;
    /// Arcade and challenge rounds finished since the start.
    int syncRatioCounterArcade = 0;
    int syncRatioCounterInspect = 0;

private:
    void loadCats();
    void loadStories();
    void showList(bool stories);
    std::vector<PuzzleSourcePtr> orderedCategories() const;
    void ShuffleScrollContents();
    void OpenDifficultyPopup(const PuzzleSourcePtr& subCat, const std::string& sprite, const std::string& text);
    void toCalendar();

    engine::ScrollView& scrollCatStory = find<engine::ScrollView>("scrollCatStory");
    /// Category types, for the A/B test of a custom order.
    const std::vector<std::string> _subCategoryOrder;
    PuzzleSourcePtr activeSubCat;
};
