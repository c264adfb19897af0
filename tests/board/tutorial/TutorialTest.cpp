/*
 * Drives the lessons that run over a player's first round of a mode and checks that they finish,
 * are recorded in Prefs and stop cleanly when the round is left or runs out of time. A test starts
 * either as a new player, who goes from the launch straight into a round, or from a lobby with the
 * lessons still unseen. TutorialBoxTest builds on the same fixture and measures the text box on
 * each frame, for each pairing of mode and device, until the lesson is marked as completed.
 */
#include "board/tutorial/Tutorial.h"

#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include <nlohmann/json.hpp>
#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "drive/RoundCommand.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "puzzle/Puzzle.h"
#include "support/RoundTest.h"

namespace {

// Counts this node and its descendants whose sorting order is 100 or more, which is taken here as
// raised above the board. A node at 100 with children at 0 and 120 gives 2, and 0 means that
// nothing is still raised.
int liftedNodes(const Node& node) {
    int count = node.sortingOrder() >= 100 ? 1 : 0;
    for (const Node* child : node.children()) count += liftedNodes(*child);
    return count;
}

class TutorialTest : public RoundTest {
protected:
    static bool teaching() { return MonoBehave::hierarchy().tutorial().activeSelf(); }

    // Skipping the onboarding takes a new player directly into a round, without passing through
    // the lobby.
    void startAsNewPlayer() {
        launch();
        tap("btnSkip");
        waitForRound();
    }

    // Swipes along the last word that the round command lists. The list must not be empty, as
    // back() has no defined result on an empty array.
    void traceLastWord() {
        const nlohmann::ordered_json round = drive::roundCommand();
        std::vector<drive::Vec2> path;
        for (const auto& at : round["words"].back()["path"]) path.push_back({at[0].get<float>(), at[1].get<float>()});
        drag(path);
    }

    // The lesson raises nodes and swells the clock while it runs, so both must be back at rest,
    // the clock at a scale of exactly 1.
    void expectNoTrace() {
        EXPECT_FALSE(teaching());
        EXPECT_EQ(liftedNodes(board().node()), 0);
        EXPECT_EQ(board().bs.header.imgTimer.node().scale().x, 1);
    }
};

TEST_F(TutorialTest, ANewPlayerIsShownAWordAndCongratulated) {
    startAsNewPlayer();
    waitUntil([this] { return seesText("Swipe across one to find it!"); }, "the first sentence");
    waitUntil([] { return board().bs.cells.trTutorialFinger.activeSelf(); }, "the finger");
    // Swiped while the lesson is still showing its own word, to prove that the player's touch
    // finds nothing yet.
    traceLastWord();
    EXPECT_EQ(board().puzzle->numWordsFound(), 0) << "the highlighted grid takes no touches";

    waitUntil([this] { return seesText("Now you try!"); }, "the invitation");
    EXPECT_EQ(textOf("txtTutorialBox"), "Now you try!") << "only the bending modes say it in the middle";
    // The lesson has found the first word by itself, as the swipe above did not count.
    EXPECT_TRUE(board().isFound(board().words.front()));
    waitUntil([] { return !teaching(); }, "the end");
    expectNoTrace();
    EXPECT_TRUE(Prefs::tutorialCompleted("classic"));

    finishRound();
    // Only the round that held the lesson ends in this dialog. The one after it teaches nothing
    // and closes with the usual result.
    waitFor("PopUpGameResultForTutorial");
    tap("btnLowerR");
    waitForRound();
    EXPECT_FALSE(teaching());
    finishRound();
    waitFor("PopupGameResult");
}

TEST_F(TutorialTest, InGroupGTheSecondRoundIsZenWithoutALesson) {
    options.platform.remoteOverrides = {{"UILayoutTestv1", "GroupG"}};
    startAsNewPlayer();
    finishRound();
    tap("PopUpGameResultForTutorial/btnLowerR");
    waitForRound();
    EXPECT_EQ(board().puzzle->spec->mode, PuzzleMode::zen);
    EXPECT_FALSE(teaching());
}

TEST_F(TutorialTest, StopsWithoutATraceWhenItsRoundIsLeftAndComesAgain) {
    openLobby(Tutorials::unseen);
    enter(PuzzleMode::marathon);
    // The round is left just while the clock is enlarged, because that size would stick if the
    // lesson stopped without restoring it.
    waitUntil([] { return board().bs.header.imgTimer.node().scale().x > 1.2f; }, "the clock to swell");
    tap("btnMenu");
    tap("btnMainMenu");
    // Gives a lesson that wrongly kept running the time to find a word or to record its
    // completion.
    wait(20);
    expectNoTrace();
    EXPECT_EQ(board().puzzle->numWordsFound(), 0);
    EXPECT_FALSE(Prefs::tutorialCompleted("marathon"));

    // An interrupted lesson is not recorded, so coming back to the mode teaches it again, this
    // time to the end.
    tap("MISCELLANEOUS");
    waitUntil([] { return Prefs::tutorialCompleted("marathon"); }, "the second attempt");
}

TEST_F(TutorialTest, WaitsInThePauseMenuAndStopsWhenTimeRunsOut) {
    openLobby(Tutorials::unseen);
    enter(PuzzleMode::blitz);
    wait(2);
    tap("btnMenu");
    // The menu stays open from here on. The lesson holds still behind it, active but with nothing
    // raised and no word found, while the round's time goes on and finally ends the round.
    wait(50);
    EXPECT_TRUE(teaching());
    EXPECT_EQ(liftedNodes(board().node()), 0) << "nothing shows through the menu";
    EXPECT_EQ(board().puzzle->numWordsFound(), 0);
    waitFor("PopupGameResult");
    expectNoTrace();
    EXPECT_FALSE(Prefs::tutorialCompleted("blitz"));
}

// The enumerators index kDevices in boxCaseName, so both must keep the same order.
enum class Device { phone, notchedPhone, tablet };
using BoxCase = std::tuple<PuzzleMode, Device>;

// Builds the case name from mode and device, so blitz on a notched phone becomes
// blitz_notched_phone. GoogleTest needs these names to be unique and made of letters, digits and
// underscores.
std::string boxCaseName(const testing::TestParamInfo<BoxCase>& info) {
    constexpr std::array kDevices{"_phone", "_notched_phone", "_tablet"};
    return std::string(nameOf(std::get<0>(info.param))) + kDevices[static_cast<int>(std::get<1>(info.param))];
}

class TutorialBoxTest : public TutorialTest, public testing::WithParamInterface<BoxCase> {
protected:
    /// What the box must leave in view while it is up: the header, the words to find, the word that a one-word round
    /// asks for, and the capsules on the grid.
    static std::vector<std::pair<std::string, engine::Rect>> subjects() {
        BoardScreen& screen = board().bs;
        std::vector<std::pair<std::string, engine::Rect>> shown{{"the header", screen.header.node().canvasRect()}};
        if (screen.txtMarathonLine.node().activeInHierarchy()) {
            // The parent is measured rather than the text, so that what surrounds the word must
            // stay uncovered too.
            shown.emplace_back("the word asked for", screen.txtMarathonLine.node().parent()->canvasRect());
        }
        if (screen.scroll && screen.scroll->activeInHierarchy()) {
            const engine::Rect view = screen.scroll->node().canvasRect();
            for (const Node* entry : screen.scroll->content().children()) {
                // Only the part inside the scroll view counts. An entry of height 100 with 30 in
                // view contributes those 30, and one scrolled out entirely is dropped as empty.
                const engine::Rect part = entry->canvasRect().intersection(view);
                if (entry->activeSelf() && !part.empty()) shown.emplace_back("a listed word", part);
            }
        }
        // Not the dots that mark a mosaic's first letters.
        for (const Node* capsule : screen.cells.trLines.children()) {
            const Vec2 size = capsule->canvasRect().size();
            // Nearly square means a dot: 40 by 44 differs by 4, which is less than 11, while 160
            // by 44 differs by 116 and counts as a capsule.
            const bool dot = std::abs(size.x - size.y) < size.y / 4;
            if (capsule->activeInHierarchy() && !dot) shown.emplace_back("a capsule", capsule->canvasRect());
        }
        return shown;
    }
};

TEST_P(TutorialBoxTest, StaysOnTheScreenAndHidesNothingThatItTalksAbout) {
    const auto [mode, device] = GetParam();
    options.platform.deviceClass = device == Device::tablet ? engine::DeviceClass::Tablet : engine::DeviceClass::Phone;
    options.platform.notch = device == Device::notchedPhone;
    // The classic lesson comes by itself in a new player's first round. The other modes have to be
    // chosen from the lobby.
    if (mode == PuzzleMode::classic) {
        startAsNewPlayer();
    } else {
        enterLobby();
        // Cleared before the round is chosen, so that the lesson is due when the board opens.
        Prefs::setBool(std::string(Prefs::tutorialCompletedPrefix) + nameOf(mode), false);
        chooseRound(mode);
        waitFor("Board");
    }
    const Node& box = MonoBehave::hierarchy().tutorial().node().find("imgTutorialBoxOut");
    // A set keeps one entry for each kind of fault, however many frames repeat it, and the final
    // comparison prints them together.
    std::set<std::string> faults;
    everyFrame = [&] {
        // A hidden box is skipped, as is one below 99 percent of its full size, whose rectangle is
        // still changing as it opens or closes.
        if (!box.activeInHierarchy() || box.scale().x < 0.99f) return;
        const engine::Rect drawn = box.canvasRect();
        const engine::Rect safe = MonoBehave::hierarchy().tutorial().node().parent()->canvasRect();
        // The intersection equals the box only when the box lies wholly inside the safe area.
        if (safe.intersection(drawn) != drawn) faults.insert("runs off the safe area");
        for (const auto& [what, rect] : subjects()) {
            if (!drawn.intersection(rect).empty()) faults.insert("covers " + what);
        }
    };
    waitUntil([&] { return Prefs::tutorialCompleted(nameOf(mode)); }, "the lesson's end", 60);
    // The callback refers to locals of this test, so it is removed before they go out of scope.
    everyFrame = {};
    EXPECT_EQ(faults, std::set<std::string>());
}

// Seven modes on three devices give 21 cases.
INSTANTIATE_TEST_SUITE_P(EveryLesson, TutorialBoxTest,
                         testing::Combine(testing::Values(PuzzleMode::classic, PuzzleMode::story, PuzzleMode::marathon,
                                                          PuzzleMode::freeDraw, PuzzleMode::blitz, PuzzleMode::mosaic,
                                                          PuzzleMode::zen),
                                          testing::Values(Device::phone, Device::notchedPhone, Device::tablet)),
                         boxCaseName);

}  // namespace
