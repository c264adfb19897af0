#include "board/tutorial/Tutorial.h"

#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "drive/RoundCommand.h"
#include "puzzle/Puzzle.h"
#include "support/RoundTest.h"

namespace {

int liftedNodes(const Node& node) {
    int count = node.sortingOrder() >= 100 ? 1 : 0;
    for (const Node* child : node.children()) count += liftedNodes(*child);
    return count;
}

class TutorialTest : public RoundTest {
protected:
    static bool teaching() { return MonoBehave::hierarchy().tutorial().activeSelf(); }

    void startAsNewPlayer() {
        launch();
        tap("btnSkip");
        waitForRound();
    }

    void traceLastWord() {
        const nlohmann::ordered_json round = drive::roundCommand();
        std::vector<drive::Vec2> path;
        for (const auto& at : round["words"].back()["path"]) path.push_back({at[0].get<float>(), at[1].get<float>()});
        drag(path);
    }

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
    traceLastWord();
    EXPECT_EQ(board().puzzle->numWordsFound(), 0) << "the highlighted grid takes no touches";

    waitUntil([this] { return seesText("Now you try!"); }, "the invitation");
    EXPECT_EQ(textOf("txtTutorialBox"), "Now you try!") << "only the bending modes say it in the middle";
    EXPECT_TRUE(board().isFound(board().words.front()));
    waitUntil([] { return !teaching(); }, "the end");
    expectNoTrace();
    EXPECT_TRUE(Prefs::tutorialCompleted("classic"));

    finishRound();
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
    waitUntil([] { return board().bs.header.imgTimer.node().scale().x > 1.2f; }, "the clock to swell");
    tap("btnMenu");
    tap("btnMainMenu");
    wait(20);
    expectNoTrace();
    EXPECT_EQ(board().puzzle->numWordsFound(), 0);
    EXPECT_FALSE(Prefs::tutorialCompleted("marathon"));

    tap("MISCELLANEOUS");
    waitUntil([] { return Prefs::tutorialCompleted("marathon"); }, "the second attempt");
}

TEST_F(TutorialTest, WaitsInThePauseMenuAndStopsWhenTimeRunsOut) {
    openLobby(Tutorials::unseen);
    enter(PuzzleMode::blitz);
    wait(2);
    tap("btnMenu");
    wait(50);
    EXPECT_TRUE(teaching());
    EXPECT_EQ(liftedNodes(board().node()), 0) << "nothing shows through the menu";
    EXPECT_EQ(board().puzzle->numWordsFound(), 0);

    waitFor("PopupGameResult");
    expectNoTrace();
    EXPECT_FALSE(Prefs::tutorialCompleted("blitz"));
}

}  // namespace
