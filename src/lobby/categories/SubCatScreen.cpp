/*
 * Shows the active mode's word categories as tiles or the story categories as cards, and leads
 * from a press to a round, or from the daily tab to the calendar. The list is rebuilt whenever the
 * frame is about to be pushed: `showList` picks and empties one of two scroll views, then
 * `loadCats` or `loadStories` fills it with entries that open `OpenDifficultyPopup`. That stores
 * the choice in `activeSubCat`, which the start of the round reads.
 */
#include "lobby/categories/SubCatScreen.h"

#include <nlohmann/json.hpp>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/dialogs/ScrollingText.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/calendar/Calendar.h"
#include "daily/calendar/DailyTab.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"
#include "lobby/categories/CategoryTiles.h"
#include "lobby/newLobby.h"
#include "lobby/pregame/PopupDifficulty.h"
#include "lobby/rules/CategoryList.h"
#include "puzzle/I18n.h"
#include "puzzle/PuzzleOption.h"
#include "services/Analytics.h"

namespace {

constexpr const char* kCustomOrderFile = "CustomSubCategoryOrderDB/SubCategoryCustomOrderArray.json";
constexpr float kShuffleDelaySeconds = 0.1f;

// Anything but an array gives an empty order after a warning; elements that are not strings are
// passed over.
std::vector<std::string> readCustomOrder() {
    const auto names = engine::json::parse(engine::platform().content().read(kCustomOrderFile).value_or(""));
    std::vector<std::string> order;
    if (!names.is_array()) {
        Util::warn("{0} is not a list of category types", kCustomOrderFile);
        return order;
    }
    for (const engine::Json& name : names) {
        if (name.is_string()) order.push_back(name.get<std::string>());
    }
    return order;
}

/// The first row of the custom order.
std::vector<std::string> leadingTypes() {
    // As many as the grid has columns: three, or four on a tablet.
    std::vector<std::string> types{PuzzleSource::kMixedType, "CAPITALS", "MOVIES"};
    if (Util::isTablet()) types.emplace_back("TRAVEL");
    return types;
}

}  // namespace

SubCatScreen::SubCatScreen() : tabDaily(attach<DailyTab>("tabDaily")), _subCategoryOrder(readCustomOrder()) {
    Ext::onClickAdd(find<Button>("tabDaily"), [this] { toCalendar(); });
}

void SubCatScreen::onAsFrameWillPush(bool byPop) {
    // Coming back from a popped frame leaves the header and the tab alone, but the list is still
    // rebuilt, so a new best time shows up.
    if (!byPop) {
        tabDaily.load(activeOption());
        showHeader();
    }
    if (activeOption().mode == PuzzleMode::story) {
        loadStories();
    } else {
        loadCats();
    }
}

void SubCatScreen::showList(bool stories) {
    // A shuffle still waiting for the previous list must not reorder the new one.
    cancelTimedCalls();
    scrollCatStory.setActive(stories);
    scrollCat.setActive(!stories);
    // Only a mode with a daily table has a calendar to open.
    tabDaily.setActive(!stories && Conf::dailyTableByPuzzleMode(activeOption().mode));
    clear(stories ? scrollCatStory : scrollCat);
}

std::vector<PuzzleSourcePtr> SubCatScreen::orderedCategories() const {
    std::vector<PuzzleSourcePtr> categories = main().i18n->now->subCats();
    // Later moves win the front: the mixed type, then the other leading types, then the rest of
    // the custom order.
    if (main().AbTest->isSubCategoryCustomLayoutEnabled()) {
        CategoryList::moveToFront(categories, _subCategoryOrder);
        CategoryList::moveToFront(categories, leadingTypes());
    }
    CategoryList::moveToFront(categories, {PuzzleSource::kMixedType});
    return categories;
}

void SubCatScreen::loadCats() {
    showList(false);
    const PuzzleOption& po = activeOption();
    Stats2::ByGameType& stats = main().me->stats2.byCurrentLanguage().find(po.mode);
    for (const PuzzleSourcePtr& category : orderedCategories()) {
        auto& tile = scrollCat.content().make<SubCatGridItem>("lobby/SubCatScreen#CategoryTile");
        tile.node().setName(category->type);
        // The handler copies `category`, because the list it refers to ends with the loop.
        tile.load(
            category->icon(), category->nameCapital, CategoryList::bestTime(stats.find(category->type)),
            [this, category] { OpenDifficultyPopup(category, category->icon(), category->nameCapital); },
            po.theme->color, nameOf(po.mode));
    }
    // The custom order takes precedence when both tests are on.
    if (main().AbTest->isSubCategoriesShuffled() && !main().AbTest->isSubCategoryCustomLayoutEnabled()) {
        after(kShuffleDelaySeconds, [this] { ShuffleScrollContents(); });
    }
}

void SubCatScreen::ShuffleScrollContents() {
    Node& grid = scrollCat.content();
    const int today = engine::platform().clock().localNow().dayOfYear();
    const std::vector<int> order = CategoryList::GenerateShuffleOrder(grid.childCount(), today);
    // Starts past index 0, where `orderedCategories` puts the mixed type. `child` reads the grid
    // as the earlier moves left it.
    for (int index = 1; index < grid.childCount(); ++index) {
        grid.child(index).setSiblingIndex(order[static_cast<std::size_t>(index)]);
    }
    scrollCat.setOffset(0);
}

void SubCatScreen::loadStories() {
    showList(true);
    Stats2::ByGameType& stats = main().me->stats2.byCurrentLanguage().find(PuzzleMode::story);
    for (const StoryCategoryPtr& category : main().i18n->now->storyCats()) {
        // Stories are offered in order: with 3 of 10 finished, index 3 is the fourth and next.
        const Stats2::BySubCat& progress = stats.find(category->type);
        // Null once the category is finished, when its card takes no presses.
        const PuzzleSourcePtr next = category->story(CategoryList::storiesFinished(progress));
        auto& card = scrollCatStory.content().make<StoryCatItem>("lobby/SubCatScreen#StoryCard");
        card.node().setName(category->type);
        card.load(*category, progress, [this, category, next] {
            if (next) OpenDifficultyPopup(next, category->icon(), category->nameCapital);
        });
    }
}

void SubCatScreen::OpenDifficultyPopup(const PuzzleSourcePtr& subCat, const std::string& sprite,
                                       const std::string& text) {
    // A press that arrives while another frame is on top is dropped.
    if (!isFrameTop()) return;
    const PuzzleOption& po = activeOption();
    // Stored before `play` can run, which reads the choice from here and not from a capture.
    activeSubCat = subCat;
    Prefs::showBoardTimer(po.showTimer);
    const auto play = guard([this] { hierarchy().newLobby->toBoard(activeSubCat); });
    // A mode with its tutorial enabled goes straight to the board at beginner level, without the
    // popup.
    if (po.tutorialEnabled()) {
        Prefs::difficulty(Difficulty::beginner);
        hierarchy().newLobby->toBoard(activeSubCat);
    } else {
        hierarchy().popup->popupDifficulty().load(po, *subCat, text, sprite, play);
    }
}

void SubCatScreen::toCalendar() {
    PuzzleOption& po = activeOption();
    // A mode without a daily table ends silently, while a missing connection or overview shows the
    // notice.
    if (!Conf::dailyTableByPuzzleMode(po.mode)) return;
    if (!Util::hasNet() || !po.dailyOverview) {
        hierarchy().scrollingText().noConnection();
        return;
    }
    Analytics::evToCalendar(nameOf(po.mode));
    Calendar& calendar = hierarchy().calendar();
    calendar.load(po, false);
    calendar.asFramePush();
}
