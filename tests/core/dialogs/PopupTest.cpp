/*
 * Checks how dialogs stack, replace one another and close, and how the toast behaves beside them.
 * Callbacks add words to the journal, and the tests read it to learn which of them ran and in what
 * order. The waits matter because a dialog does not count as shown until its opening animation is
 * over.
 */
#include "core/dialogs/Popup.h"

#include "core/dialogs/PopupConfirm.h"
#include "core/dialogs/PopupMsg.h"
#include "core/dialogs/PopupYesNo.h"
#include "core/dialogs/ScrollingText.h"
#include "support/StageTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupTest : public StageTest {
protected:
    static Popup& popup() { return *hierarchy().popup; }

    void ask() {
        popup().popupYesNo().load("Up", "Low", "Y", "N",
                                  [this](bool yes) { journal.emplace_back(yes ? "yes" : "no"); });
        wait(1);
    }

    static constexpr Vec2 kBackdrop{540, 100};
};

TEST_F(PopupTest, MessagesStackWhileTheDialogIsUp) {
    PopupMsg& message = popup().popupMsg();
    message.load("A");
    message.load("B");
    EXPECT_FALSE(message.isCurrentAndShown());
    wait(1);
    EXPECT_TRUE(message.isCurrentAndShown());
    EXPECT_NEAR(message.trMain.position().y, -40, 0.01);
    // The newest message stands on top, with a blank line between the two. Closing the dialog
    // empties the stack, so C later appears alone.
    EXPECT_EQ(textOf("PopupMsg/txt"), "B\n\nA");

    tap("PopupMsg/btn");
    EXPECT_FALSE(popup().active());
    message.load("C");
    wait(1);
    EXPECT_EQ(textOf("PopupMsg/txt"), "C");
}

TEST_F(PopupTest, OnlyTheButtonsAnswerAQuestion) {
    ask();
    tap("btnYes");
    ask();
    tap("btnNo");
    ask();
    tapAt(see("PopupYesNo/txtUpper")->rect.center());
    wait(0.5);
    EXPECT_TRUE(popup().active());
    // The backdrop closes the question without an answer, so three questions leave just two words
    // in the journal.
    tapAt(kBackdrop);
    wait(0.5);
    EXPECT_FALSE(popup().active());
    EXPECT_THAT(journal, ElementsAre("yes", "no"));
}

TEST_F(PopupTest, AConfirmationCannotBeWavedAway) {
    popup().popupConfirm().load("Up", "Low", "Go", note("confirmed"));
    // Back and the backdrop are tried first. The dialog has to outlast both for the button to be
    // there to tap.
    back();
    tapAt(kBackdrop);
    tap("btnConfirm");
    EXPECT_THAT(journal, ElementsAre("confirmed"));
}

TEST_F(PopupTest, ADialogShownDuringAHideStaysAndTheFirstOnesCallbacksRun) {
    ask();
    popup().popupYesNo().delHideOnce.add(*stage, note("hidden"));
    PopupBase::hideAnimated();
    // Loaded while the question is still on its way out. The end of that hide must not take the
    // new dialog down with it.
    popup().popupMsg().load("A");
    wait(1);
    EXPECT_EQ(drive::dialogName(), "PopupMsg");
    EXPECT_THAT(takeJournal(), ElementsAre("hidden"));

    // One that is replaced while it is fully shown was never hidden.
    popup().popupMsg().delHideOnce.add(*stage, note("replaced"));
    ask();
    EXPECT_FALSE(popup().popupMsg().activeSelf());
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(PopupTest, TheLatestToastStaysUntilItIsTapped) {
    ScrollingText& toast = hierarchy().scrollingText();
    toast.delHideOnce.add(toast, note("gone"));
    toast.load("A");
    tap("btnDismiss");
    // B arrives while A is being dismissed and calls off that hide, so the callback stays silent
    // until B itself is tapped.
    toast.load("B");
    tapAt(kBackdrop);
    wait(5);
    EXPECT_EQ(textOf("txtMiddle"), "B");
    EXPECT_THAT(journal, IsEmpty());
    tap("btnDismiss");
    wait(0.6);
    EXPECT_FALSE(toast.activeSelf());
    EXPECT_THAT(journal, ElementsAre("gone"));
}

}  // namespace
