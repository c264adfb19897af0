/*
 * Exercises the stack of frames through pushes, pops and the back key, with waits placed around
 * the moments when animations end. Frames made by probe() write their hooks into the fixture's
 * journal, and takeJournal() hands over what has gathered since the last call, so each expectation
 * covers one stretch of the test. Active flags are checked beside the journal, because the stack
 * changes at once while the nodes may follow later.
 */
#include "core/anim/CircularAnim.h"
#include "core/dialogs/Popup.h"
#include "core/dialogs/PopupMsg.h"
#include "core/frames/Avatars.h"
#include "core/frames/SafeBands.h"
#include "support/StageTest.h"

namespace {

using testing::ElementsAre;

class Probe : public FrameBase {
public:
    explicit Probe(std::vector<std::string>& journal) : journal_(journal) {}

    void onAsFrameWillPush(bool byPop) override { write(byPop ? " will return" : " will push"); }
    void onAsFramePush(bool byPop) override { write(byPop ? " returned" : " pushed"); }
    void onAsFrameWillPop() override { write(" will pop"); }
    void onAsFramePop() override { write(" popped"); }

private:
    void write(const char* event) { journal_.push_back(node().name() + event); }

    std::vector<std::string>& journal_;
};

class FrameStackTest : public StageTest {
protected:
    // The probe starts inactive, so a test that finds it active knows that the stack switched it
    // on.
    Probe& probe(const std::string& name, const std::string& attributes = "") {
        auto& made =
            make<Probe>(hierarchy().trFrameContainer, "<node name='" + name + "' " + attributes + "/>", journal);
        made.setActive(false);
        return made;
    }
};

TEST_F(FrameStackTest, ASlideKeepsBothFramesUntilItEnds) {
    Probe& b = probe("b");
    Probe& a = probe("a");
    FrameBase::framePush(a, true);
    EXPECT_FALSE(stage->activeSelf());
    b.asFramePush();
    EXPECT_THAT(takeJournal(), ElementsAre("a will push", "a pushed", "b will push", "b pushed"));
    EXPECT_LT(a.node().siblingIndex(), b.node().siblingIndex());
    // The hooks of a push run at once, but the slide lasts between 0.5 and 0.7 seconds, and a must
    // stay visible beside b until it ends.
    wait(0.5);
    EXPECT_TRUE(a.activeSelf());
    wait(0.2);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(a.isFrameParent());

    b.delHideOnce.add(b, note("once"));
    FrameBase::framePop();
    // A pop tells a of its return at once, and b of its removal only when the slide is over; the
    // hide-once callback comes after that.
    EXPECT_THAT(takeJournal(), ElementsAre("b will pop", "a will return", "a returned"));
    wait(0.5);
    EXPECT_THAT(takeJournal(), ElementsAre("b popped", "once"));
    EXPECT_FALSE(b.activeSelf());
    EXPECT_FALSE(b.applyHideOnceChecked());

    b.asFramePushWithUpAnim();
    EXPECT_THAT(takeJournal(), ElementsAre("b will push", "b returned"));
    // This takes a out from under b, so the single framePop() after it lands on the stage.
    FrameBase::framePopParent();
    FrameBase::framePop();
    EXPECT_TRUE(stage->isFrameTop());
}

TEST_F(FrameStackTest, AWipeExchangesTheFramesWhenTheScreenIsCovered) {
    Probe& a = probe("a", "data-circle='true'");
    a.asFramePush();
    // The exchange falls between 0.65 and 0.8 seconds. Until then a is already the top of the
    // stack while the stage is still the active node.
    wait(0.65);
    EXPECT_TRUE(a.isFrameTop() && !a.activeSelf() && stage->activeSelf());
    wait(0.15);
    EXPECT_TRUE(a.activeSelf() && !stage->activeSelf());

    // The first wipe ends before this one has closed.
    FrameBase::framePop();
    wait(1.5);
    EXPECT_TRUE(!a.activeSelf() && stage->activeSelf());
    EXPECT_FALSE(hierarchy().circularAnim->activeSelf());

    // A frame that is taken off before the circle has closed never appears.
    a.asFramePush();
    wait(0.3);
    FrameBase::frameHideWithoutAnim();
    wait(1.5);
    EXPECT_TRUE(!a.activeSelf() && stage->activeSelf());
}

TEST_F(FrameStackTest, AnInterruptedSlideLeavesTheTopFrameInPlace) {
    Probe& a = probe("a");
    a.asFramePush();
    wait(0.1);
    FrameBase::framePop();
    wait(1);
    EXPECT_TRUE(stage->activeSelf() && !a.activeSelf());

    FrameBase::framePush(a, true);
    // The slide of this pop is cut short after 0.1 seconds by a push that takes effect at once. A
    // leftover of the slide would hide a, displace it or keep it from taking presses.
    FrameBase::framePop();
    wait(0.1);
    FrameBase::framePush(a, true);
    wait(1);
    EXPECT_TRUE(a.activeSelf() && a.node().interactable());
    EXPECT_EQ(a.node().position(), Vec2());
}

TEST_F(FrameStackTest, TheBackKeyClosesTheDialogFirstAndWaitsTwoSeconds) {
    Probe& a = probe("a", "data-back='true'");
    FrameBase::framePush(a, true);
    hierarchy().popup->popupMsg().load("A");
    back();
    wait(0.5);
    // This press comes half a second after the one that closed the dialog, too early to be
    // handled, so a stays on top.
    driver().back();
    EXPECT_EQ(drive::dialogName(), std::nullopt);
    EXPECT_EQ(drive::frameName(), "a");
    back();
    back();
    EXPECT_EQ(drive::frameName(), "Stage");
}

TEST_F(FrameStackTest, TheStackNeitherOverflowsNorLosesItsBottom) {
    while (FrameBase::numFrames < FrameBase::kMaxFrames) FrameBase::framePush(probe("filler"), true);
    // A push on a full stack is refused: the top stays as it was and one error is logged.
    probe("extra").asFramePush();
    EXPECT_EQ(drive::frameName(), "filler");
    EXPECT_EQ(driver().takeErrors().size(), 1U);

    while (FrameBase::numFrames > 1) FrameBase::framePopParent();
    FrameBase::framePop();
    EXPECT_EQ(FrameBase::numFrames, 1);
}

TEST_F(FrameStackTest, AScreenIsKeptUntilItIsPurged) {
    const Handle<Avatars> first = &hierarchy().avatars();
    EXPECT_EQ(&hierarchy().avatars(), first.get());
    // Purging empties the handle, and the next avatars() call builds a new screen under the frame
    // container.
    first->purge();
    EXPECT_FALSE(first);
    EXPECT_EQ(hierarchy().avatars().node().parent(), &hierarchy().trFrameContainer);
}

TEST(SafeBandsTest, KeepsTwoThirdsOfTheTopInsetAndAllOfTheBottomOne) {
    const auto bands = [](MinMax2 safe, float scale) {
        const SafeBands measured = SafeBands::measure({1080, 2400}, safe, scale);
        return std::pair(measured.upper, measured.lower);
    };
    // The top inset is 2400 - 2310 = 90, two thirds of it are 60, and the scale of 0.8 makes 48.
    // The bottom inset of 100 becomes 80.
    EXPECT_EQ(bands({0, 100, 1080, 2310}, 0.8f), std::pair(48.f, 80.f));
    // Halves round to the even neighbour: 73.5 gives 49 * 0.5 = 24.5 and so 24, while 76.5 below
    // gives 25.5 and so 26.
    EXPECT_EQ(bands({0, 0, 1080, 2400 - 73.5f}, 0.5f), std::pair(24.f, 0.f));
    EXPECT_EQ(bands({0, 0, 1080, 2400 - 76.5f}, 0.5f), std::pair(26.f, 0.f));
    // A safe area wider than the screen makes no sense as a measurement, so both bands are zero.
    EXPECT_EQ(bands({0, 100, 1200, 2310}, 0.8f), std::pair(0.f, 0.f));
}

}  // namespace
