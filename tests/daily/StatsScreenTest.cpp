// The statistics screen and the arithmetic of its charts.
#include <fmt/core.h>

#include "core/records/CachedState.h"
#include "core/util/Util.h"
#include "daily/stats/ChartShares.h"
#include "daily/stats/RadarPolygon.h"
#include "engine/ui/ScrollView.h"
#include "lobby/LobbyFixture.h"

namespace {

using StatsScreenTest = LobbyFixture;

// The size is asserted first because the loop indexes both lists by the expected one's length. A
// failed assertion leaves this helper only, not the test that called it.
void expectShares(const std::vector<ChartShare>& actual, const std::vector<ChartShare>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].index, expected[i].index);
        EXPECT_NEAR(actual[i].start, expected[i].start, 1e-5);
        EXPECT_NEAR(actual[i].share, expected[i].share, 1e-5);
    }
}

TEST(ChartSharesTest, ShortBarsGrowAtTheCostOfTheLongest) {
    // Bars run from the longest down. 1 of 20 would be 0.05 and is raised to 0.1, which the
    // longest pays for, going from 0.95 to 0.9; a count of zero stays at zero and is not raised.
    expectShares(ChartShares::bars({1, 19, 0}), {{1, 0, 0.9f}, {0, 0.9f, 0.1f}, {2, 1, 0}});
    // Three bars of 0.01 each grow to 0.1, so the longest gives up three times 0.09 and falls from
    // 0.97 to 0.7.
    expectShares(ChartShares::bars({1, 1, 1, 97}), {{3, 0, 0.7f}, {0, 0.7f, 0.1f}, {1, 0.8f, 0.1f}, {2, 0.9f, 0.1f}});
    // With a total of zero there is nothing to divide by, and the shares stay zero in the order
    // given.
    expectShares(ChartShares::bars({0, 0}), {{0, 0, 0}, {1, 0, 0}});
}

TEST(ChartSharesTest, SlicesRunFromTheFewestAndAThinOneIsNeverNegative) {
    // The total is 5, so the shares are 0, 0.2, 0.4 and 0.4, and each start is the sum of the
    // shares before it. Equal counts keep their order: index 0 comes before index 2.
    expectShares(ChartShares::slices({2, 1, 2, 0}), {{3, 0, 0}, {1, 0, 0.2f}, {0, 0.2f, 0.4f}, {2, 0.6f, 0.4f}});
    // A slice is drawn 0.004 shorter than its share. For 0.001 that would give -0.003, so the fill
    // stops at zero.
    EXPECT_FLOAT_EQ(ChartShares::sliceFill(0.25f), 0.246f);
    EXPECT_EQ(ChartShares::sliceFill(0.001f), 0);
}

TEST_F(StatsScreenTest, ARadarBandKeepsItsInnerEdgeAndHasASpokeForEachCorner) {
    enterLobby();
    auto& radar = lobby().node().addChild("radar").add<RadarPolygon>();
    radar.isFill = false;
    radar.param({1, 0.1f});
    const auto quads = radar.quads({200, 200});
    ASSERT_EQ(quads.size(), 6U);
    // A value of 1 reaches half of the 200 wide square, which is 100, and the band's inner edge
    // lies 20 further in. The value 0.1 reaches only 10, so its inner edge stops at the centre
    // instead of passing through it.
    EXPECT_NEAR(quads[0].corners[0].x, 100, 1e-3);
    EXPECT_NEAR(quads[0].corners[3].x, 80, 1e-3);
    EXPECT_NEAR(quads[1].corners[3].length(), 0, 1e-3);
    EXPECT_NEAR(quads[2].corners[0].length(), 100, 1e-3);
}

TEST_F(StatsScreenTest, EachTabShowsTheCurrentLanguageOrItsEmptyState) {
    // Writes the round straight into the statistics of the given language, so no round has to be
    // played. Each one lasts 65 seconds.
    const auto play = [](const char* code, PuzzleMode mode, const char* category, Difficulty difficulty) {
        Stats2::countRound(me().stats2.byLanguage(code),
                           {.mode = mode, .subCategory = category, .difficulty = difficulty, .millis = 65'000});
    };
    enterLobby();
    play("de", PuzzleMode::classic, "FRUIT", Difficulty::easy);
    // The only round so far is a German one, which must not show while the game runs in another
    // language.
    tap("tabGroup/Stats");
    EXPECT_TRUE(see("txtEmpty"));
    EXPECT_FALSE(see("modesPlayed/txtName"));
    tap("hscrollTabs/classic");
    EXPECT_TRUE(see("txtEmpty"));
    EXPECT_FALSE(seesText("00:00"));

    // Words found in daily rounds are something to show, and not an empty mode.
    Stats2::countRound(me().stats2.byLanguage("en"),
                       {.mode = PuzzleMode::freeDraw, .subCategory = "FRUIT", .numWords = 22, .isDaily = true});
    tap("hscrollTabs/freeDraw");
    EXPECT_TRUE(seesText("22"));
    EXPECT_FALSE(see("txtEmpty"));

    play("en", PuzzleMode::classic, "FRUIT", Difficulty::easy);
    for (const Difficulty each : {Difficulty::easy, Difficulty::advanced, Difficulty::advanced}) {
        play("en", PuzzleMode::blitz, "ANIMALS", each);
    }
    tap("hscrollTabs/blitz");
    EXPECT_EQ(textOf("txtCat"), "Animals");
    EXPECT_EQ(textOf("advanced/txtCount"), "2");
    EXPECT_EQ(textOf("easy/txtCount"), "1");
    EXPECT_FALSE(see("beginner/txtCount") || see("txtEmpty"));
    // Three rounds of 65 seconds make 195 seconds, or 3:15.
    EXPECT_TRUE(seesText("03:15"));

    for (const char* name : {"Older", "Newer"}) MonoBehave::main().cached->addLastPlayed({.name = name});
    // The strip is dragged to the left first, to bring its later tabs within reach of the tap.
    drag({{1000, 210}, {700, 210}, {400, 210}, {100, 210}});
    wait(1);
    tap("hscrollTabs/multiplayer");
    // The find returns the first matching row, and the player added last stands at the top.
    EXPECT_EQ(lobby().find<Text>("vscrollMain/txtName").text(), "Newer");

    // The page always opens on the overview.
    tap("Home_Baseline");
    tap("tabGroup/Stats");
    wait(2);
    EXPECT_EQ(textOf("pnlStats/txtCategory"), "Blitz");
    const Node& rings = lobby().find("trConCircle");
    ASSERT_EQ(rings.childCount(), 2);
    // One classic and three blitz rounds make shares of 0.25 and 0.75, and the daily free draw
    // round adds no ring. The smaller slice comes first, so the second starts a quarter turn on,
    // at -90 degrees, and its fill is 0.75 less 0.004.
    EXPECT_NEAR(rings.child(1).rotation(), -90, 1e-3);
    EXPECT_NEAR(rings.child(1).require<Image>().fillAmount(), 0.746, 1e-4);
}

// A tab's page begins under its strip, however short it is, so that it reads as the tab's and stays where it is
// from one tab to the next; a tab with nothing to show says so in the middle of the room.
TEST_F(StatsScreenTest, EveryTabsPageBeginsRightUnderTheTabStrip) {
    for (const engine::DeviceClass device : {engine::DeviceClass::Phone, engine::DeviceClass::Tablet}) {
        // The class is set before the lobby is entered, so that the screens are built for it.
        options.platform.deviceClass = device;
        enterLobby();
        Stats2::countRound(me().stats2.byCurrentLanguage(),
                           {.mode = PuzzleMode::classic, .subCategory = "FRUIT", .difficulty = Difficulty::easy});
        tap("tabGroup/Stats");
        for (const char* tab : {"classic", "story", "multiplayer", "overview"}) {
            tap(std::string("hscrollTabs/") + tab);
            wait(1);
            const std::string where = std::string(tab) + (device == engine::DeviceClass::Tablet ? ", tablet" : "");
            const engine::Rect strip = lobby().find("hscrollTabs").canvasRect();
            const Node& view = lobby().find("vscrollMain");
            const Node& page = view.require<engine::ScrollView>().content();
            // Hidden children are passed over, since a page may hold parts that the tab does not
            // show.
            const auto first = std::ranges::find_if(page.children(), &Node::activeSelf);
            ASSERT_NE(first, page.children().end()) << where;
            // With y up, the strip's lower edge less the top of the first visible part is the gap
            // between them.
            EXPECT_LT(strip.min.y - (*first)->canvasRect().max.y, 60) << where;
            if (const Node* empty = page.findOptional("txtEmpty"); empty && empty->activeInHierarchy()) {
                EXPECT_NEAR(empty->canvasRect().center().y, view.canvasRect().center().y, 200) << where;
            }
        }
    }
}

// A page with a category or two fills its view: the counters grow up to square cards with larger figures, and the
// categories' card reaches the foot of the view, its rows in its middle; a page that scrolls keeps its counters.
TEST_F(StatsScreenTest, AShortPageUsesTheRoomUnderItsFigures) {
    struct Case {
        engine::DeviceClass device;
        int categories;
        bool fills;
    };
    for (const Case& each : {Case{engine::DeviceClass::Tablet, 1, true}, Case{engine::DeviceClass::Phone, 2, true},
                             Case{engine::DeviceClass::Tablet, 14, false}}) {
        options.platform.deviceClass = each.device;
        enterLobby();
        const std::vector<PuzzleSourcePtr>& categories = language().subCats();
        // The loop below indexes the language's categories, so there must be at least as many as
        // the case asks for.
        ASSERT_GE(categories.size(), static_cast<std::size_t>(each.categories));
        for (int i = 0; i < each.categories; ++i) {
            Stats2::countRound(me().stats2.byCurrentLanguage(), {.mode = PuzzleMode::classic,
                                                                 .subCategory = categories[i]->categoryType(),
                                                                 .difficulty = Difficulty::easy});
        }
        tap("tabGroup/Stats");
        tap("hscrollTabs/classic");
        wait(1);
        const std::string where = fmt::format("{} categories{}", each.categories,
                                              each.device == engine::DeviceClass::Tablet ? ", tablet" : "");
        const engine::Rect view = lobby().find("vscrollMain").canvasRect();
        const Node& card = lobby().find("vscrollMain/counters").child(0);
        const engine::Rect face = card.find("face").canvasRect();
        const Node& rows = lobby().find("vscrollMain/rows");
        // With y up, the first row gives the upper corner and the last listed row the lower one,
        // so this rectangle spans just the rows in use.
        const engine::Rect listed{rows.child(each.categories - 1).canvasRect().min, rows.child(0).canvasRect().max};
        // The intersection equals the face only if the face lies wholly within the card; growing
        // the card by 1 allows for rounding.
        EXPECT_EQ(card.canvasRect().grown(1).intersection(face), face) << where << ": the face passes its card";
        // Fourteen categories overflow the view, so there is no spare room to share out and the
        // counters keep their usual height and scale.
        if (!each.fills) {
            EXPECT_FLOAT_EQ(card.size().y, 300) << where;
            EXPECT_FLOAT_EQ(card.find("face").scale().x, 1) << where;
            continue;
        }
        // The view's padding lies under the card; y is up.
        EXPECT_NEAR(rows.parent()->canvasRect().min.y, view.min.y + 48, 2) << where << ": the card ends high";
        EXPECT_NEAR(listed.center().y, rows.canvasRect().center().y, 2) << where;
        if (each.device == engine::DeviceClass::Tablet) {
            EXPECT_NEAR(card.size().y, card.size().x, 1) << where;
            EXPECT_GT(face.height(), 400) << where;
        }
        // The overview's chart takes what its counters leave, and the last of them ends at the foot.
        tap("hscrollTabs/overview");
        wait(2);
        const Node& page = lobby().find<engine::ScrollView>("vscrollMain").content();
        // The last child is measured, as it is the one that has to end at the view's padding of
        // 48.
        EXPECT_NEAR(page.child(page.childCount() - 1).canvasRect().min.y, view.min.y + 48, 2) << where;
    }
}

TEST_F(StatsScreenTest, TheTotalTimeCountsEveryRoundAlsoThoseThatSetABestTime) {
    enterLobby();
    // This is a reference, so it shows the new best time after each round without being fetched
    // again.
    const Stats2::ByGameType& classic = statsOf(PuzzleMode::classic);
    std::uint32_t records = 0;
    // The first round sets the best time, and the second, quicker one beats it.
    for (const double thinking : {20.0, 2.0}) {
        startRound(PuzzleMode::classic, Difficulty::beginner, "ANIMALS");
        wait(thinking);
        finishRound();
        waitFor("PopupGameResult");
        // Both rounds set a record, so the two best times, each read right after its round, add up
        // to the whole time played.
        records += classic.bestTimeMillis;
        tap("btnLowerR");
        waitFor("SubCatScreen");
        back();
        waitFor("newLobby");
    }
    // The first round counts as a record too. Had the second not been quicker, the sum would hold
    // the first time twice.
    ASSERT_EQ(classic.bestTimeBeatCount, 2U);
    tap("tabGroup/Stats");
    tap("hscrollTabs/classic");
    EXPECT_TRUE(seesText(Util::fmtDurShort(static_cast<int>(records))));
    EXPECT_GE(records, 22'000U);
}

}  // namespace
