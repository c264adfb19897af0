/*
 * Builds the statistics pages: a strip of tabs made once from a fixed table, and below it one
 * scrolling content that is cleared and refilled for the chosen tab. loadTab is the way in: it
 * stops the routines of the old tab, empties the content and starts a loading routine, which adds
 * blocks and waits a frame between them. Counter rows and list rows are each followed by useRoom,
 * which shares out the free height of a short page again. The figures come from the player's
 * record for the current language.
 */
#include "daily/stats/StatsScreen.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/records/CachedState.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/stats/RadarPolygon.h"
#include "daily/stats/StatCircleChart.h"
#include "multiplayer/screens/LastGameItem.h"
#include "puzzle/I18n.h"
#include "puzzle/Logic.h"
#include "services/Analytics.h"

namespace {

struct Tab {
    const char* key;
    /// None for the overview.
    std::optional<PuzzleMode> mode;
};

// The order here is the order on screen. An index into this table is also an index into tabs,
// since initTabs makes one tab for each entry, and loadTab relies on that.
constexpr std::array<Tab, 7> kTabs{{{"STATS#OVERVIEW", std::nullopt},
                                    {"STATS#CLASSIC", PuzzleMode::classic},
                                    {"STATS#BLITZ", PuzzleMode::blitz},
                                    {"STATS#MARATHON", PuzzleMode::marathon},
                                    {"STATS#FREE DRAW", PuzzleMode::freeDraw},
                                    {"STATS#STORY", PuzzleMode::story},
                                    {"STATS#MULTIPLAYER", PuzzleMode::multiplayer}}};
constexpr float kStripScrollSeconds = 0.3f;

// Pictures, from content/art/pictures.txt.
constexpr const char* sprWordFound = "stat-words";
constexpr const char* sprCompleted = "stat-completed";
constexpr const char* sprDailyPuzzle = "stat-dailies";
constexpr const char* sprRounds = "stat-rounds";
constexpr const char* sprWins = "stat-wins";
constexpr const char* sprLosts = "stat-losses";
constexpr const char* sprTotalTime = "stat-time";
constexpr const char* sprStories = "stat-stories";

/// The height of a counter card on a full page; on a short one it grows up to a square, its face with it.
constexpr float kCounterHeight = 300;

// The key finds the category's figures in the player's record; the name is what its row shows.
struct Category {
    std::string key;
    std::string name;
};

/// Look it up again after every wait: a login may replace the player record.
Stats2::ByLanguage& languageNode() {
    return MonoBehave::main().me->stats2.byCurrentLanguage();
}

std::vector<Category> categoriesOf(PuzzleMode mode) {
    const LangItem& language = *MonoBehave::main().i18n->now;
    std::vector<Category> categories;
    if (mode == PuzzleMode::story) {
        for (const auto& stories : language.storyCats()) categories.push_back({stories->type, stories->nameCapital});
    } else {
        for (const auto& words : language.subCats())
            categories.push_back({words->categoryType(), words->categoryName()});
    }
    return categories;
}

StatGridItem::Counter counter(const char* picture, const char* captionKey, std::uint32_t count) {
    return {picture, captionKey, Ext::grouped(count), count};
}

StatGridItem::Counter wordsFound(const Stats2::Slot& stats) {
    return counter(sprWordFound, "STAT#WordFound", stats.numWordsFound);
}

StatGridItem::Counter completed(const Stats2::Slot& stats) {
    return counter(sprCompleted, "STAT#Completed", stats.numPlayed);
}

StatGridItem::Counter totalTime(const Stats2::Slot& stats) {
    // The total is unsigned but the formatter is given an int, so it is capped at INT_MAX,
    // 2147483647 ms or about 24.8 days, rather than turning negative.
    const auto millis = static_cast<int>(std::min<std::uint32_t>(stats.totalMillis, INT_MAX));
    return {sprTotalTime, "STAT#TotalTime", Util::fmtDurShort(millis)};
}

}  // namespace

void StatsScreen::initTabs() {
    for (const Tab& spec : kTabs) {
        auto& tab = hscrollTabs.content().make<StatTabItem>("daily/StatsScreen#Tab");
        tab.node().setName(spec.mode ? std::string(nameOf(*spec.mode)) : "overview");
        tab.key = spec.key;
        if (spec.mode) tab.colorCurBG(hierarchy().logic->puzzleSpecByMode(*spec.mode)->themeForLobby->color);
        // The index is taken before push_back, so the first tab captures 0 and the second 1, each
        // its own position.
        Ext::onClickAdd(tab.btn, [this, idx = tabs.size()] { loadTab(idx); });
        tabs.push_back(&tab);
    }
}

void StatsScreen::onAsFramePush(bool byPop) {
    // Coming back by a pop is not logged as an opening, yet it too starts again from the overview.
    if (!byPop) Analytics::evStatsScreenOpened();
    loadTab(0);
}

void StatsScreen::loadTab(std::size_t idx) {
    for (StatTabItem* tab : tabs) tab->setState(tab == tabs[idx]);
    // A loading routine that waits for its next frame may hold pointers to nodes of the old page,
    // so it is stopped before those nodes go. This also ends a running scroll of the strip, which
    // is why revealTab comes later.
    stopRoutines();
    Ext::destroyChildren(vscrollMain.content());
    vscrollMain.setOffset(0);
    revealTab(idx);

    const std::optional<PuzzleMode> mode = kTabs[idx].mode;
    if (!mode) {
        start(loadOverview());
        return;
    }
    const PuzzleOption& po = *hierarchy().logic->puzzleSpecByMode(*mode);
    Analytics::evStatsScreenOpenedTab(po.key);
    start(mode == PuzzleMode::multiplayer ? loadMultiplayer() : loadMode(po));
}

void StatsScreen::revealTab(std::size_t idx) {
    // The chosen tab is centred as far as the ends allow, so that it is never cut by the strip's edge.
    hscrollTabs.node().layoutNow();
    // The tab's distance from the middle of the strip is added to the present offset. A tab
    // centred at 700 in a strip centred at 400 and scrolled by 100 asks for 400; if the strip can
    // scroll only to 250, it stops there. Both centres are read from the layout, hence the layout
    // pass before.
    const float offCentre = tabs[idx]->node().canvasRect().center().x - hscrollTabs.node().canvasRect().center().x;
    start(scrollTabsTo(std::clamp(hscrollTabs.offset() + offCentre, 0.f, hscrollTabs.maxOffset())));
}

Routine StatsScreen::scrollTabsTo(float offset) {
    const float from = hscrollTabs.offset();
    if (from == offset) co_return;
    co_await engine::over(kStripScrollSeconds,
                          [this, from, offset](float k) { hscrollTabs.setOffset(engine::lerp(from, offset, k)); });
}

Routine StatsScreen::loadOverview() {
    auto& chart = vscrollMain.content().make<StatCircleChart>("daily/StatCircleChart");
    chart.reload();
    // The chart can be inactive after its reload. The placeholder then stands in for it, and
    // useRoom passes over the hidden block.
    if (!chart.activeSelf()) pushEmptyOverview();
    co_await engine::nextFrame();

    // Fetched after the wait, with no further wait below, so the reference is not held while the
    // record may be replaced.
    const Stats2::Slot& all = languageNode();
    push3stats({wordsFound(all), completed(all), counter(sprDailyPuzzle, "STAT#DailyPuzzle", all.numPlayedDailies)});
    push3stats({counter(sprRounds, "STAT#Rounds", all.numPlayed), counter(sprWins, "STAT#Wins", all.numWins),
                counter(sprLosts, "STAT#Losts", all.numLosses())});
}

Routine StatsScreen::loadMode(const PuzzleOption& po) {
    const Stats2::Slot stats = languageNode().find(po.mode);
    // The empty state is for a mode with nothing to show; words found in daily rounds are something.
    if (stats.numPlayed == 0 && stats.numPlayedDailies == 0 && stats.numWordsFound == 0) {
        pushEmptyState(po, "STAT#No rounds in this mode");
        co_return;
    }
    const bool story = po.mode == PuzzleMode::story;
    push3stats({wordsFound(stats), story ? counter(sprStories, "STAT#Stories", stats.numPlayed) : completed(stats),
                totalTime(stats)});
    co_await engine::nextFrame();
    co_await pushBestTime(po.mode);
}

Routine StatsScreen::loadMultiplayer() {
    const Stats2::Slot stats = languageNode().find(PuzzleMode::multiplayer);
    // The recent games and the counters are separate records. Games alone are enough to show the
    // counters, even at zero, and counters without games simply leave out the list.
    const bool played = !main().cached->lastPlayed.empty();
    if (!played && stats.numWordsFound == 0 && stats.numWins == 0 && stats.numLosses() == 0) {
        pushEmptyState(*hierarchy().logic->puzzleSpecByMode(PuzzleMode::multiplayer), "STAT#No matches");
        co_return;
    }
    push3stats({wordsFound(stats), counter(sprWins, "STAT#TotalWins", stats.numWins),
                counter(sprLosts, "STAT#TotalLosts", stats.numLosses())});
    co_await engine::nextFrame();
    if (played) co_await pushLastGames();
}

Node& StatsScreen::push(const std::string& block) {
    return vscrollMain.content().instantiate("daily/StatsScreen#" + block);
}

void StatsScreen::push3stats(std::initializer_list<StatGridItem::Counter> counters) {
    Node& row = push("Grid3");
    for (const auto& each : counters) row.make<StatGridItem>("daily/StatsScreen#Cell").load(each);
    useRoom();
}

// Runs again after each added row and starts from natural heights, so that earlier growth is not
// taken for content. Counters grow first, then the categories' card takes what is left, up to the
// same scale. Say 200 is free, with two counter rows and cards 340 wide: each row could take 100
// but gets 40, the scale is 340 / 300 = 1.13, and 120 remains. Parts 400 high in all could grow by
// 1.3 and are held to 1.13.
void StatsScreen::useRoom() {
    Node& page = vscrollMain.content();
    std::vector<Node*> counters;
    // Of the categories' card: its head and its rows, each with a face of its natural height.
    std::map<Node*, float> parts;
    for (Node* block : page.children()) {
        if (!block->activeSelf()) continue;
        if (block->name() == "counters") counters.push_back(block);
        if (const Node* listed = block->findOptional("rows")) {
            for (Node* part : listed->children()) parts[part] = 0;
            parts[&block->find("head")] = 0;
        }
    }
    if (counters.empty()) return;
    const auto setHeight = [](Node& row, float height) {
        row.editHints().height = height;
        for (Node* card : row.children()) card->editHints().height = height;
    };
    for (Node* row : counters) setHeight(*row, kCounterHeight);
    float partsHeight = 0;
    for (auto& [part, height] : parts) {
        // growFace changes a face's width and scale but not this height, so it is still the
        // natural one on later calls.
        height = part->find("face").sizeDelta().y;
        part->editHints().height = height;
        partsHeight += height;
    }
    page.layoutNow();
    // Negative on a page taller than its view; the clamps below then give no growth and a scale of
    // 1.
    float spare = vscrollMain.node().size().y - page.preferredHeight(page.size().x);

    const float side = counters.front()->child(0).size().x;
    // std::clamp needs an upper bound no lower than its lower one, hence the inner max for cards
    // narrower than 300.
    const float grown =
        std::clamp(spare / static_cast<float>(counters.size()), 0.f, std::max(side - kCounterHeight, 0.f));
    const float scale = (kCounterHeight + grown) / kCounterHeight;
    for (Node* row : counters) setHeight(*row, kCounterHeight + grown);
    spare -= grown * static_cast<float>(counters.size());
    // The categories' figures as large as the counters', as far as the room goes.
    const float partScale = parts.empty() ? 1 : std::clamp(1 + spare / partsHeight, 1.f, scale);
    for (auto& [part, height] : parts) part->editHints().height = height * partScale;
    // growFace reads the size of each box, so the new heights are laid out first.
    page.layoutNow();

    // A face grows with its box, narrowed first so that it stays inside it.
    const auto growFace = [](Node& box, float by) {
        Node& face = box.find("face");
        // The width is a difference from the box's own. For a box 300 wide and a scale of 1.2 it
        // is 250 - 300 = -50, so a face that stretches with its box is laid out 250 wide and drawn
        // 300 wide.
        face.setSizeDelta({box.size().x / by - box.size().x, face.sizeDelta().y});
        face.setScale(by);
    };
    for (Node* row : counters) {
        for (Node* card : row->children()) growFace(*card, scale);
    }
    for (auto& [part, height] : parts) growFace(*part, partScale);
}

Routine StatsScreen::pushBestTime(PuzzleMode mode) {
    Node* block = nullptr;
    for (const Category& category : categoriesOf(mode)) {
        Stats2::BySubCat& stats = languageNode().find(mode).find(category.key);
        if (stats.numPlayed == 0) continue;
        // The card is added with the first category that has rounds, so a mode without such a
        // category gets no empty card.
        if (!block) block = &push("BestTime").find("rows");
        block->make<StatBestTimeItem>("daily/StatsScreen#BestTimeItem").load(category.name, stats);
        useRoom();
        co_await engine::nextFrame();
    }
}

Routine StatsScreen::pushLastGames() {
    Node& block = push("LastGames");
    // A copy, because the loop keeps iterators into it across frames, while the cached list may
    // change. It is read from the back, so the last entry comes first, as number 1.
    const std::vector<LastPlayed> games = main().cached->lastPlayed;
    int number = 0;
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        block.make<LastGameItem>(LastGameItem::kTemplate).load(*game, ++number);
        useRoom();
        co_await engine::nextFrame();
    }
}

void StatsScreen::pushEmptyState(const PuzzleOption& po, const char* textKey) {
    const Node& block = push("Empty");
    block.find<Image>("picture").setPicture(po.themeForLobby->spriteIcon);
    block.find<Text>("txtEmpty").setText(Ext::tr(textKey));
}

void StatsScreen::pushEmptyOverview() {
    const Color accent = hierarchy().colors->colorGradientLower;
    for (Node* layer : push("EmptyOverview").find("radar").children()) layer->add<RadarPolygon>().setColor(accent);
}
