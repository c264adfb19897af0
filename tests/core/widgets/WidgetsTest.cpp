/*
 * Drives the widgets and layout helpers on a bare stage, building them from small XML snippets and
 * using simulated pointers and waits. Callbacks write words into the fixture's journal, and the
 * tests compare it with what should have fired, in order; takeJournal is used where a later step
 * must start from an empty one. Times are chosen just before and just after a limit, so a change
 * to a widget's durations has to be matched here. The layout tests instead compare sizes and
 * rectangles worked out by hand from the snippet's dimensions.
 */
#include "core/anim/Ease.h"
#include "core/anim/TextAnimator.h"
#include "core/dev/LayoutTools.h"
#include "core/layout/FlexLo.h"
#include "core/layout/GridCells.h"
#include "core/layout/OverrideScroll.h"
#include "core/layout/ScrollRectNested.h"
#include "core/util/Ext.h"
#include "core/widgets/BusyIndicator.h"
#include "core/widgets/CustomToggle.h"
#include "core/widgets/CustomToggle2.h"
#include "core/widgets/Flip.h"
#include "support/StageTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WidgetsTest = StageTest;

constexpr Vec2 kMiddle{540, 960};

TEST_F(WidgetsTest, AButtonIsDebouncedAndGivesWayToItsScrollView) {
    Node& list = build(stage->node(), "<scroll><button name='row' h='4000'/></scroll>");
    Ext::onClickAdd(list.find<Button>("row"), note("replaced"));
    // The second handler takes the place of the first: "replaced" must not turn up in the journal.
    Ext::onClickAdd(list.find<Button>("row"), note("click"));
    // The taps start about 0.3 and 0.2 seconds apart and yield two clicks, not three. The last
    // pause keeps the drag that follows clear of the debounce, so its missing click is the scroll
    // view's doing.
    for (const double pause : {0.3, 0.2, 0.5}) {
        driver().press(kMiddle);
        driver().release(kMiddle);
        wait(pause);
    }
    drag({kMiddle, {540, 800}, {540, 700}});
    EXPECT_THAT(takeJournal(), ElementsAre("click", "click"));
    EXPECT_GT(list.require<engine::ScrollView>().offset(), 0);

    Ext::onClickAdd(build(stage->node(), "<button size='200'/>").require<Button>(), note("free"));
    // The same drag on a button outside the scroll view still ends as a click, as no view takes
    // the pointer over.
    drag({kMiddle, {540, 800}, {540, 700}});
    EXPECT_THAT(journal, ElementsAre("free"));
}

TEST_F(WidgetsTest, TheBusyIndicatorTimesOutUnlessItIsHidden) {
    BusyIndicator& busy = hierarchy().busyIndicator();
    // The second number is how long the indicator really stays. A time-out of 0.5 is stretched to
    // two seconds, which is checked at 1.9 and 2.1.
    for (const auto& [timeout, lasts] : {std::pair(5.f, 5.0), std::pair(0.5f, 2.0)}) {
        busy.showTimeout(timeout, note("timeout"));
        wait(lasts - 0.1);
        EXPECT_THAT(journal, IsEmpty());
        wait(0.2);
        EXPECT_THAT(takeJournal(), ElementsAre("timeout"));
        EXPECT_FALSE(busy.activeSelf());
    }

    busy.showTimeout(5, note("timeout"));
    wait(0.9);
    // Hiding at 0.9 seconds does not cut the two-second minimum short, so it is still up at 1.9.
    // After that neither the old time-out nor the later hide's callback may add to the journal.
    busy.hide(true, note("hidden"));
    wait(1);
    EXPECT_TRUE(busy.activeSelf());
    wait(5);
    busy.hide(false, note("twice"));
    wait(1);
    EXPECT_THAT(journal, ElementsAre("hidden"));
}

TEST_F(WidgetsTest, ABusyIndicatorThatOutlivesItsWaitIsAnErrorAndLetsThePlayerGo) {
    BusyIndicator& busy = hierarchy().busyIndicator();
    // Taking the errors also empties the queue, so this judges what was reported since the last
    // call and demands exactly one report.
    const auto overdue = [this] {
        const std::vector<std::string> errors = driver().takeErrors();
        return errors.size() == 1 && errors[0].find(BusyIndicator::overdueReport) != std::string::npos;
    };
    const double limit = BusyIndicator::longestIdleWait;

    busy.show();
    wait(limit - 1);
    EXPECT_TRUE(busy.activeSelf());
    EXPECT_THAT(driver().takeErrors(), IsEmpty());
    wait(2);
    EXPECT_TRUE(overdue());
    wait(1);
    EXPECT_FALSE(busy.activeSelf());

    // Its own time-out comes first, and a wait that is still under way is not idle.
    busy.showTimeout(static_cast<float>(limit) + 5, note("timeout"));
    wait(limit + 6);
    EXPECT_THAT(takeJournal(), ElementsAre("timeout"));
    bool connecting = true;
    busy.showWhile([&connecting] { return connecting; });
    wait(limit * 2);
    EXPECT_TRUE(busy.activeSelf());
    connecting = false;
    wait(limit + 2);
    // The queue was last emptied at the first overdue report. One error here therefore also proves
    // that the long time-out and the running condition raised none.
    EXPECT_TRUE(overdue());

    // A button on it is a way out.
    busy.show();
    build(busy.node(), "<button name='btnCancel' size='200'/>");
    wait(limit * 2);
    EXPECT_TRUE(busy.activeSelf());
    EXPECT_THAT(driver().takeErrors(), IsEmpty());
}

TEST_F(WidgetsTest, AToggleReportsOnlyTaps) {
    auto& toggle = make<CustomToggle2>(stage->node(), "<Toggle/>");
    toggle.init(true, [this](bool value) { journal.emplace_back(value ? "on" : "off"); });
    const float onSide = toggle.find("trCircleCon").position().x;
    tap("btnToggle");
    EXPECT_TRUE(toggle.find("trGray").activeSelf());
    // The knob's two rest positions mirror each other about the centre, so switching flips the
    // sign of x.
    EXPECT_EQ(toggle.find("trCircleCon").position().x, -onSide);
    // Setting the state from code moves the toggle without calling back, which is why "off" from
    // the tap stays alone in the journal.
    toggle.setState(true);
    EXPECT_FALSE(toggle.find("trGray").activeSelf());
    EXPECT_THAT(journal, ElementsAre("off"));
}

TEST_F(WidgetsTest, AFillingToggleRunsToTheEndOfItsTrack) {
    auto& toggle = make<CustomToggle>(stage->node(), R"(<node w="150" h="50"><node name="trToggle0"/>
        <node name="trToggle1" size="1"/><node name="trToggle2" size="1"/><button name="btnToggle"/></node>)");
    toggle.init(false, [this](bool value) { journal.emplace_back(value ? "on" : "off"); });
    // Off, the fill is a square of the track's height, 50, whatever size the snippet gave it. On,
    // it covers all 150, and the knob stops at 150 - 50 = 100.
    EXPECT_EQ(toggle.find("trToggle1").size(), Vec2(50, 50));
    tap("btnToggle");
    EXPECT_EQ(toggle.find("trToggle1").size(), Vec2(150, 50));
    EXPECT_EQ(toggle.find("trToggle2").position(), Vec2(100, 0));
    EXPECT_THAT(journal, ElementsAre("on"));
}

TEST_F(WidgetsTest, AnEaseStepsToItsEndAndDiesWithItsTarget) {
    std::vector<float> steps;
    const auto record = [&steps](float k, float /*kt*/) { steps.push_back(k); };
    // With no duration the ease finishes inside run, so "at once" is journalled before the next
    // ease begins.
    Ease(*stage).fn(record).endFn(note("at once")).run(0);
    Ease(*stage).inverse(true).fn(record).endFn(note("end")).run(0.6f);
    Node& doomed = stage->node().addChild("doomed");
    Ease::BottomToTop(doomed, 1, 0).endFn(note("doomed")).run(0.3f);
    doomed.destroy();
    wait(1);
    // The count covers both recording eases. It is an ASSERT because back() on an empty vector is
    // undefined.
    ASSERT_EQ(steps.size(), 36U);
    EXPECT_EQ(steps.back(), 0);
    EXPECT_THAT(journal, ElementsAre("at once", "end"));
}

TEST_F(WidgetsTest, AnAnimatedTextEndsOnItsLatestValue) {
    Node& box = build(stage->node(), "<node><text name='value'/><text name='textAnimationHelper'/></node>");
    auto& animator = box.find("value").add<TextAnimator>();
    animator.IncreaseNumberFast(10);
    wait(0.5);
    EXPECT_EQ(animator.text.text(), "5");
    wait(0.6);
    // A value below the 10 already shown is written at once, not counted to.
    animator.IncreaseNumberFast(2);
    EXPECT_EQ(animator.text.text(), "2");

    animator.StartSmoothAnim("A");
    wait(0.5);
    // B starts while A is still moving. The text must end on B and lie exactly over its box again,
    // with no offset left from the interrupted run.
    animator.StartSmoothAnim("B");
    wait(1.1);
    EXPECT_EQ(animator.text.text(), "B");
    EXPECT_EQ(animator.node().canvasRect(), box.canvasRect());
}

TEST_F(WidgetsTest, ACardTurnsOnceForTwoQuickTaps) {
    auto& card = make<Flip>(stage->node(), "<node><node name='tr0'/><node name='tr1'/><button name='btn'/></node>");
    tap("btn");
    // This tap lands while the card is turning. If it counted, the card would turn back and show
    // tr0.
    tapAt(kMiddle);
    wait(2);
    EXPECT_TRUE(card.find("tr1").activeSelf() && !card.find("tr0").activeSelf());
}

TEST_F(WidgetsTest, FlexLoSharesOutItsRoom) {
    auto& flex = make<FlexLo>(stage->node(), "<node left='0' bottom='0' w='500' h='600'/>", FlexLo::LayoutType::grid);
    for (int i = 0; i < 12; ++i) flex.node().addChild("cell");
    flex.gridColumns = 5;
    flex.node().layoutNow();
    // Five columns in 500 make square cells of 100. Child 10 opens the third row from the top, so
    // it spans 600 - 300 to 600 - 200.
    EXPECT_EQ(flex.node().child(10).canvasRect(), (engine::Rect{{0, 300}, {100, 400}}));

    flex.layoutType = FlexLo::LayoutType::vertical;
    flex.percentageStack.assign(12, 1);
    flex.percentageStack[0] = 11;
    // The shares add up to 11 + 11 * 1 = 22, so the first gets 11/22 of the height of 600.
    EXPECT_EQ(flex.calcSizeWithPercentage(0), Vec2(500, 300));
}

TEST_F(WidgetsTest, GridCellsAreSizedForWholeRows) {
    const auto cellOf = [this]<class Sizer>(std::type_identity<Sizer>, const std::string& xml) {
        Node& grid = build(stage->node(), xml);
        for (int i = 0; i < 10; ++i) grid.addChild("cell");
        // Ten children at four a row count as two whole rows. With the gaps and padding, (450 - 20
        // - 30) / 4 = 100 wide and (230 - 20 - 10) / 2 = 100 high; without them, 400 / 4 and 300 /
        // 2.
        grid.add<Sizer>(4);
        wait(0.1);
        return grid.require<engine::GridLayout>().cellSize();
    };
    EXPECT_EQ(cellOf(std::type_identity<GridChildExpand>(), "<grid w='450' h='230' gap='10' padding='10'/>"),
              Vec2(100, 100));
    EXPECT_EQ(cellOf(std::type_identity<GridRotate>(), "<grid w='400' h='300'/>"), Vec2(100, 150));
}

TEST_F(WidgetsTest, ANestedViewHandsOnDragsAcrossItsAxis) {
    Node& pages = build(stage->node(), R"(<scroll axis="horizontal" inertia="false">
        <scroll name="list" w="3000" custom="true" inertia="false"><node h="4000"/></scroll></scroll>)");
    const auto& list = pages.find("list").add<ScrollRectNested>();
    wait(0.1);
    // This drag goes 200 across and 40 down, the next 40 across and 300 down. Each moves one view
    // by its main distance alone, and with inertia off the offsets match the pointer.
    drag({kMiddle, {440, 940}, {340, 920}});
    drag({kMiddle, {520, 860}, {500, 660}});
    EXPECT_NEAR(pages.require<engine::ScrollView>().offset(), 200, 1);
    EXPECT_NEAR(list.offset(), 300, 1);
}

TEST_F(WidgetsTest, AnOverriddenViewReportsDragsAndStaysPut) {
    auto& view = make<OverrideScroll>(stage->node(), "<scroll custom='true'><node h='4000'/></scroll>");
    std::vector<OverrideScroll::Phase> phases;
    view.fn = [&phases](OverrideScroll::Phase phase, const engine::PointerEvent&) { phases.push_back(phase); };
    drag({kMiddle, {540, 800}, {540, 700}});
    ASSERT_GE(phases.size(), 3U);
    EXPECT_EQ(std::pair(phases.front(), phases.back()),
              std::pair(OverrideScroll::Phase::beg, OverrideScroll::Phase::end));
    EXPECT_EQ(view.offset(), 0);
}

TEST_F(WidgetsTest, TheLayoutToolsDescribeANodeAndShowSetsInTurn) {
    Node& measured = build(stage->node(), "<node w='120' h='80'/>");
    // The :: is needed: inside a fixture, plain Test names the gtest base class.
    measured.add<::Test>();
    Node& other = stage->node().addChild("other");
    stage->node().add<DumbUIController>().Sets = {{{&measured}}, {{&other}}};
    wait(1);
    EXPECT_TRUE(seesText("size-delta     (120.0, 80.0)"));
    EXPECT_FALSE(other.activeSelf());
    // Four seconds in, the second set has replaced the first, and the measurements vanish with the
    // node they describe.
    wait(3);
    EXPECT_FALSE(seesText("size-delta"));
    EXPECT_TRUE(other.activeSelf());
}

}  // namespace
