/*
 * Runs a Scene in steps of 1/60 s and checks behaviours, routines, timed calls, tweens, clips,
 * layout and templates. A Witness writes what happens to it into `events`, and the tests compare
 * the whole list, so an extra or misplaced call fails just as a missing one does. `frames` moves
 * time on; `build` turns XML into a node under the canvas whose layout is settled. Expected values
 * follow from the frame count, 30 frames being half a second.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Events = std::vector<std::string>;

class Witness : public Behaviour {
public:
    explicit Witness(Events& events) : events_(events) {}

    Routine count(int frames) {
        for (int i = 0; i < frames; ++i) {
            events_.push_back(std::to_string(i));
            co_await nextFrame();
        }
    }

    // Switches its own node off and on while it runs. It is stopped by that, but as code in
    // progress it still goes on to its next wait, from which it never returns, although the node
    // is active again.
    Routine switchOff() {
        co_await count(1);
        setActive(false);
        setActive(true);
        events_.emplace_back("runs to its wait");
        co_await nextFrame();
        events_.emplace_back("never");
    }

    Routine fail() {
        co_await seconds(0.5);
        throw std::runtime_error("broken");
    }

    // The exception passes through the `co_await`, so the line after it is not reached.
    Routine awaitFailure() {
        co_await fail();
        events_.emplace_back("never");
    }

    // Off at first, so the fixture's own witness keeps its life events out of the lists that other
    // tests compare.
    bool tellsLife = false;

private:
    void tell(const char* event) {
        if (tellsLife) events_.emplace_back(event);
    }
    void onCreate() override { tell("create"); }
    void onEnable() override { tell("enable"); }
    void onStart() override { tell("start"); }
    void onUpdate() override { tell("update"); }
    void onDisable() override { tell("disable"); }
    void onDestroy() override { tell("destroy"); }

    Events& events_;
};

class SceneTest : public testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) stage.runFrame(1.0 / 60);
    }

    // Counts up before anything can throw, so a template that fails uses up its number as well:
    // the first is "test1", the tenth "test10".
    Node& build(const std::string& xml) {
        const std::string name = "test" + std::to_string(++templates);
        stage.templates().addSource(name, xml);
        Node& built = stage.canvas().instantiate(name);
        stage.settleLayout();
        return built;
    }

    // Declared before `stage`, and so destroyed after it: the witnesses in the scene hold a
    // reference to this list.
    Events events;
    TestPlatform platform;
    Scene stage{{1080, 1920}};
    Node& node = stage.canvas().addChild("node");
    Witness& witness = node.add<Witness>(events);
    int templates = 0;
};

}  // namespace

TEST_F(SceneTest, ABehaviourLivesThroughItsCycleInOrder) {
    // Born inactive, so that `tellsLife` can be set before the child's "create" is told; the frame
    // run meanwhile must tell nothing.
    Node& parent = stage.canvas().addChild("parent", Born::inactive);
    parent.addChild("child").add<Witness>(events).tellsLife = true;
    frames(1);
    parent.setActive(true);
    frames(2);
    parent.setActive(false);
    parent.setActive(true);
    frames(1);
    parent.destroy();
    frames(1);
    // "start" comes once, before the first update, and not again after the second "enable".
    // Destroying an active node disables it first.
    EXPECT_THAT(events, ElementsAre("create", "enable", "start", "update", "update", "disable", "enable", "update",
                                    "disable", "destroy"));
}

TEST_F(SceneTest, ARoutineRunsAtOnceAndStopsWithItsNodeEvenByItsOwnHand) {
    const RoutineHandle routine = witness.start(witness.switchOff());
    // `start` itself runs the routine up to its first wait, before any frame.
    EXPECT_THAT(events, ElementsAre("0"));
    frames(5);
    EXPECT_THAT(events, ElementsAre("0", "runs to its wait"));
    EXPECT_FALSE(routine.running());
}

TEST_F(SceneTest, AnAnimationStepsOncePerFrameAndEndsOnOne) {
    std::vector<float> steps;
    const RoutineHandle routine = witness.start(over(0, [&](float k) { steps.push_back(k); }));
    // With no duration the routine is over when `start` returns, without a frame.
    EXPECT_FALSE(routine.running());
    frames(1);
    witness.start(over(0.6f, [&](float k) { steps.push_back(k); }));
    frames(60);
    // 0.6 s at 60 frames a second are 36 frames. The list also holds whatever the animation of
    // length 0 stepped, and the 24 frames left over must add nothing.
    ASSERT_EQ(steps.size(), 36u);
    EXPECT_EQ(steps.back(), 1);
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    const LogCapture log;
    witness.start(witness.awaitFailure());
    witness.after(0.5, [] { throw std::runtime_error("also broken"); });
    witness.after(0.5, [&] { events.emplace_back("called"); });
    // Half a second is 30 frames: after 29 nothing may have happened, and the next one brings both
    // errors and the call.
    frames(29);
    EXPECT_TRUE(log.errors.empty());
    frames(1);
    // The timed call fails before the routine although it was set up later, and the other timed
    // call still runs after it.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("also broken"), HasSubstr("routine of node: broken")));
    EXPECT_THAT(events, ElementsAre("called"));
}

TEST_F(SceneTest, TimedCallsAndTweensOutlastDeactivationButNotDestruction) {
    node.setActive(false);
    for (const float delay : {0.1f, 1.f}) {
        witness.after(delay, [&] { events.emplace_back("call"); });
        // The tweens last 0.2 s and 1.1 s. The 30 frames run first are 0.5 s, enough for the first
        // call and tween on the inactive node; the second pair would come at 1 s and 1.1 s, after
        // the node is destroyed.
        tween::scale(node, 2, delay + 0.1f).onComplete(witness, [&] { events.emplace_back("tween"); });
    }
    frames(30);
    const Handle<Node> handle(&node);
    node.destroy();
    // The handle is empty at once, with no frame in between.
    EXPECT_FALSE(handle);
    frames(120);
    EXPECT_THAT(events, ElementsAre("call", "tween"));
}

TEST_F(SceneTest, TweensDelayTurnBackAndCanBeKilled) {
    tween::move(node, {100, 0}, 0.5f).ease(Curve::linear).delay(0.5f).yoyo(2);
    // Sampled every 0.25 s: two samples within or at the end of the delay, half way at 0.75 s,
    // there at 1 s, half way back at 1.25 s, home at 1.5 s and still there after.
    for (const float expected : {0, 0, 50, 100, 50, 0, 0}) {
        frames(15);
        EXPECT_NEAR(node.position().x, expected, 0.1f);
    }
    tween::fade(node, 0, 1).ease(Curve::linear);
    frames(30);
    tween::kill(node);
    frames(60);
    // Killed at half of its second, the fade leaves the alpha where it was; it neither jumps to
    // the end nor goes back.
    EXPECT_NEAR(node.alpha(), 0.5f, 0.01f);
}

TEST_F(SceneTest, AClipPlaysWhenItsNodeIsShown) {
    Node& root = build(
        R"(<node><node name="a" size="10" x="5"/><clip><track node="a" property="x" keys="0:0 1:100" ease="linear"/></clip></node>)");
    frames(30);
    // Half of the way from 0 to 100 is 50, and the track adds to the node's own x of 5. Nothing
    // but showing the node started the clip.
    EXPECT_NEAR(root.find("a").position().x, 55, 0.1f);
    frames(40);
    EXPECT_FALSE(root.require<Animator>().playing());
}

TEST_F(SceneTest, NodesGoWhereTheirTemplateSays) {
    // The origin is the lower left corner and y goes up, so `top="20"` with `h="100"` on a canvas
    // 1920 high gives 1800 to 1900. The column that fits its content is 10 + 30 + 5 + 50 + 10 =
    // 105 high: the inactive child takes neither room nor gap. In the row, 1080 less 140 and two
    // gaps of 20 leaves 900, of which the last node gets two thirds, from 480 to 1080. A grid cell
    // is (1080 - 60 - 20) / 2 = 500 wide.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<node name="it" left="10" right="25%" top="20" h="100"/>)", {{10, 1800}, {810, 1900}}},
        {R"(<node name="it" size="100" x="10" y="-10"/>)", {{500, 900}, {600, 1000}}},
        {R"(<node name="it" w="50%" right="0" bottom="5" h="5"/>)", {{540, 5}, {1080, 10}}},
        {R"(<node name="it" max-w="500" h="10" top="0"/>)", {{290, 1910}, {790, 1920}}},
        {R"(<column name="it" top="0" h="fit" padding="10" gap="5"><node h="30"/><node h="40" active="false"/><node h="50"/></column>)",
         {{0, 1815}, {1080, 1920}}},
        {R"(<column top="0" h="fit" padding="10" align="right"><node name="it" w="200" h="30"/></column>)",
         {{870, 1880}, {1070, 1910}}},
        {R"(<row h="100" bottom="0" gap="20"><node w="140"/><node flex="1"/><node name="it" flex="2" h="50"/></row>)",
         {{480, 25}, {1080, 75}}},
        {R"(<grid columns="2" gap="20" cell-h="100" padding="30"><node/><node/><node/><node name="it"/></grid>)",
         {{550, 1670}, {1050, 1770}}},
    };
    for (const auto& [xml, expected] : cases) {
        const Rect actual = build(std::string("<node>") + xml + "</node>").find("it").canvasRect();
        EXPECT_LT((actual.min - expected.min).length() + (actual.max - expected.max).length(), 0.01f) << xml;
    }
}

TEST_F(SceneTest, APanelGrowsWithItsText) {
    Node& panel =
        build(R"(<column w="400" h="fit"><text name="txt" font-size="50" line-height="1" text="one"/></column>)");
    EXPECT_EQ(panel.size().y, 50);
    panel.find<Text>("txt").setText("one two three four five\nsix");
    frames(1);
    // Three lines of 50: the first sentence wraps once within 400, and "six" has a line of its
    // own. The new height is there only after a frame has run.
    EXPECT_EQ(panel.size().y, 150);
}

TEST_F(SceneTest, ABrokenTemplateIsNamedWithItsLineAndLeavesNothingBehind) {
    // The file names in the messages depend on the order here, since `build` numbers its
    // templates: a new case goes at the end, and "test10" below moves on with it.
    const std::pair<const char*, const char*> cases[] = {
        {"<node>\n<text colour='ink'/></node>", "test1.xml:2: the attribute \"colour\""},
        {"<node>\n\n<Nothing/></node>", "test2.xml:3: unknown element <Nothing>"},
        {"<node color='mauve'/>", "unknown colour \"mauve\""},
        {"<node w='wide'/>", "w=\"wide\""},
        {"<image picture='nowhere'/>", "missing picture \"nowhere\""},
        {"<image icon='no_such_icon'/>", "missing picture \"icon/no_such_icon\""},
        {"<text font='nofont'/>", "nofont.ttf"},
        {"<node>\n<text></node>", "test8.xml:2"},
        {"<define name='Loop'><Loop/></define><Loop/>", "nested too deeply"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { build(entry.first); }, testing::ThrowsMessage<SceneError>(HasSubstr(entry.second)));
    }
    // Only the fixture's `node` is left, so the failed builds took their half-made nodes away
    // again.
    EXPECT_EQ(stage.canvas().childCount(), 1);
    EXPECT_THAT([&] { build("<node name='a'/>").find("btnGo"); },
                testing::ThrowsMessage<SceneError>(HasSubstr("template test10: no node \"btnGo\"")));
}

TEST_F(SceneTest, EveryPackagedTemplateBuilds) {
    for (const std::string& name : stage.templates().packagedNames()) {
        EXPECT_NO_THROW(stage.canvas().instantiate(name).destroy()) << name;
    }
}
