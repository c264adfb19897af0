/*
 * Drags the pointer over small fixed grids and checks which letters get selected, which words
 * count and which capsules stay. hold() leaves the finger down so that a test can look at the
 * selection in progress, while trace() also lets go. Cells are (x, y) with y = 0 in the bottom
 * row, although the grids are written from the top. Two grids serve most of the tests: one with
 * straight words that overlap in spelling, and one with bending paths.
 */
#include "board/BoardTest.h"
#include "core/records/FatUser.h"

namespace {

using enum PuzzleMode;
using rounds::pixelOf;

class SelectionTest : public BoardTest {
protected:
    /// CAT lies on its own in the second row, and is also spelt by the start of CATS.
    static Puzzle& playCats(PuzzleMode mode) {
        // The grid is built for ambiguity: CAT opens the top row and also fills its own cells in
        // the row below. BAT runs from right to left, and DOG runs down the last column.
        return rounds::play(mode, {"CATSX", "CATXD", "TABXO", "XXXXG"},
                            {{"CAT", 0, 2, 2, 2}, {"CATS", 0, 3, 3, 3}, {"DOG", 4, 2, 4, 0}, {"BAT", 2, 1, 0, 1}});
    }

    /// From its first letter, SUN can also be spelt downwards.
    static Puzzle& playPaths(PuzzleMode mode) {
        // SKY bends, from (3, 0) up to (3, 1) and then left to (2, 1). The second SUN runs down
        // the first column, on cells that are not the word's own.
        return rounds::play(
            mode, {"SUNX", "UXXX", "NXYK", "MAPS"},
            {{"MAP", {{0, 0}, {1, 0}, {2, 0}}}, {"SKY", {{3, 0}, {3, 1}, {2, 1}}}, {"SUN", {{0, 3}, {1, 3}, {2, 3}}}});
    }
};

TEST_F(SelectionTest, AWordCountsAsSoonAsItIsSpeltInEitherDirection) {
    playCats(classic);
    // One move sweeps the whole top row. CAT counts on the way although these are not its own
    // cells, and the drag is then spent, so CATS is not found by it.
    hold({{0, 3}, {4, 3}});
    EXPECT_EQ(found(), Words{"CAT"});
    driver().move(pixelOf({3, 3}));
    driver().release(pixelOf({3, 3}));
    EXPECT_EQ(found(), Words{"CAT"}) << "the rest of the drag does nothing";

    trace({{0, 3}, {3, 3}});
    // This drag reads TAB, so BAT is found from its last letter to its first.
    trace({{0, 1}, {2, 1}});
    trace({{0, 0}, {3, 0}});
    EXPECT_EQ(found(), (Words{"CAT", "CATS", "BAT"}));
    EXPECT_EQ(capsulesOn(view().trLines), 3);
    EXPECT_EQ(textOf("txtProgress"), "3/4");
}

TEST_F(SelectionTest, TheCapsuleFollowsTheFingerAlongTheNearestDirection) {
    playCats(classic);
    const Vec2 anchor = pixelOf({1, 0});
    const float cell = board().ssCell.x;
    const auto pull = [&](float degrees, float cells) {
        const float angle = engine::toRadians(degrees);
        // The sine is negated because pixel y grows downwards while the angles here turn upwards.
        driver().move(anchor + Vec2{std::cos(angle), -std::sin(angle)} * (cell * cells));
        return selected();
    };
    driver().press(anchor);
    EXPECT_EQ(pull(22.4f, 2), "XXX");
    // Directions lie 45 degrees apart, so the switch comes at 22.5. A diagonal step is about 1.41
    // cells long, and a pull of three cells therefore covers two steps: X, B, X.
    EXPECT_EQ(pull(22.6f, 3), "XBX");
    EXPECT_EQ(pull(90, 30), "XAAA") << "stops at the edge";
    EXPECT_EQ(pull(180, 1), "XX") << "flips across the anchor";

    EXPECT_EQ(pull(0, 1.3f), "XX");
    const engine::Rect capsule = view().trLines.child(0).canvasRect();
    // The letters go cell by cell but the capsule does not: the centre of its round end lies
    // exactly 1.3 cells from the anchor.
    EXPECT_NEAR(capsule.max.x - capsule.height() / 2, drive::toCanvas(anchor).x + 1.3f * cell, 0.5f);
    driver().release(anchor);
    EXPECT_EQ(capsulesOn(view().trLines), 0);
}

TEST_F(SelectionTest, APressOnTheBorderSelectsTheEdgeCell) {
    playCats(classic);
    const MinMax2 grid = board().ssBoard;
    // Points on the edge of the grid belong to the nearest cell, while one unit beyond the right
    // edge selects nothing.
    const std::vector<std::pair<Vec2, std::string>> presses{
        {grid.upperLeft(), "C"}, {grid.lowerRight(), "G"}, {grid.upperRight(), "X"}, {grid.max + Vec2{1, 0}, ""}};
    for (const auto& [point, letter] : presses) {
        driver().press(drive::toPixels(point));
        EXPECT_EQ(selected(), letter);
        driver().release(drive::toPixels(point));
    }
}

TEST_F(SelectionTest, MatchingAtReleaseTakesTheWholeRun) {
    // With this switch on, a word is judged at release and by the whole run. The first drag gives
    // CATS without CAT, and CATX gives nothing, although CAT's own cells lie inside it.
    switches().checkRemoteFindWord = true;
    playCats(classic);
    hold({{0, 3}, {2, 3}, {3, 3}});
    EXPECT_EQ(found(), Words{});
    driver().release(pixelOf({3, 3}));
    trace({{0, 2}, {3, 2}});
    EXPECT_EQ(found(), Words{"CATS"});
    EXPECT_EQ(capsulesOn(view().trLines), 1);
}

TEST_F(SelectionTest, InRevealAWordCountsOnlyOnItsOwnCells) {
    playCats(reveal);
    // The drag passes over CAT's spelling on the cells of CATS, which must not count as CAT in
    // this mode.
    trace({{0, 3}, {1, 3}, {2, 3}, {3, 3}});
    EXPECT_EQ(found(), Words{"CATS"});

    hold({{0, 2}});
    wait(1);
    EXPECT_EQ(capsulesOn(view().trLines), 1) << "the found word's line goes, the new selection stays";
    // The release lies two cells beyond the last move and still extends the selection, so CAT is
    // complete.
    driver().release(pixelOf({2, 2}));
    EXPECT_EQ(found(), (Words{"CAT", "CATS"}));

    EXPECT_FALSE(board().getCell({0, 3}).txt->activeInHierarchy());
    hold({{0, 3}});
    EXPECT_EQ(selected(), "") << "an uncovered cell starts nothing";
}

TEST_F(SelectionTest, MarathonAcceptsOnlyTheWordOnShow) {
    rounds::play(marathon);
    const auto asked = static_cast<std::size_t>(board().idxWordMarathon);
    EXPECT_EQ(textOf("txtMarathonLine"), board().words[asked].upper());
    // The modulo wraps to the first word when the one asked for is the last, so there is a wrong
    // word to trace in either case.
    trace(board().words[(asked + 1) % board().words.size()].item->path());
    EXPECT_EQ(found(), Words{});
    trace(board().words[asked].item->path());
    EXPECT_EQ(found(), Words{board().words[asked].upper()});
    EXPECT_NE(textOf("txtMarathonLine"), board().words[asked].upper());
}

TEST_F(SelectionTest, ABendingPathCanBeTakenBackButNotCrossed) {
    playPaths(freeDraw);
    // The last move goes to (1, 1), where the path began, and is ignored. Going back to (2, 2),
    // the cell before the last, takes the Y away again.
    hold({{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}});
    EXPECT_EQ(selected(), "XXXY");
    driver().move(pixelOf({2, 2}));
    EXPECT_EQ(selected(), "XXX");
    EXPECT_EQ(capsulesOn(view().trLines), 3);
    driver().release(pixelOf({2, 2}));

    // SUN is accepted on the downward cells, so this mode goes by the spelling and not by the
    // word's own path.
    trace({{0, 3}, {0, 1}});
    EXPECT_EQ(found(), Words{"SUN"});
}

TEST_F(SelectionTest, AWrongMosaicPathStaysUntilItIsTappedAndTakesOnlyItsOwnCapsules) {
    playPaths(mosaic);
    hold({{1, 3}});
    EXPECT_EQ(selected(), "") << "not a first letter";
    driver().release(pixelOf({1, 3}));
    trace({{0, 0}, {1, 0}, {2, 0}});
    const auto before = capsulesOn(view().trLines);

    // One move over two cells: a single capsule for the whole path.
    trace({{0, 3}, {0, 1}});
    // The same downward SUN is refused in mosaic, which wants the word's own cells. The path stays
    // in red with its one capsule.
    EXPECT_EQ(found(), Words{"MAP"});
    EXPECT_EQ(capsulesOn(view().trLines), before + 1);
    EXPECT_EQ(board().getCell({0, 2}).txt->color(), (Color{1, 0, 0, 1}));

    // A tap on a cell of the wrong path clears all of it. MAP's capsules must stay, and the letter
    // goes back to the colour of an untouched neighbour.
    trace({{0, 2}});
    EXPECT_EQ(capsulesOn(view().trLines), before);
    EXPECT_EQ(board().getCell({0, 2}).txt->color(), board().getCell({1, 2}).txt->color());

    hold({{3, 0}, {1, 0}});
    EXPECT_EQ(selected(), "S") << "MAP has claimed its cells";
}

TEST_F(SelectionTest, AnOpponentsFindLeavesTheDragAlone) {
    Puzzle& match = playCats(multiplayer);
    hold({{4, 2}, {4, 1}});
    // The opponent finds BAT, word 3 in playCats(), while D and O are held. The release on G must
    // still complete DOG.
    match.onRemoteMove(3, {2, 1}, {0, 1});
    driver().release(pixelOf({4, 0}));
    EXPECT_EQ(found(), (Words{"DOG", "BAT"}));
    EXPECT_EQ(capsulesOn(view().trLines), 2);
}

// In a mode not yet played, the finger appears on exactly the third miss and is gone within two
// seconds. It only points: no word gets found by it.
TEST_F(SelectionTest, AFingerHelpsANewcomerAfterThreeMisses) {
    playCats(classic);
    for (int misses = 1; misses <= 3; ++misses) {
        trace({{0, 0}, {2, 0}});
        EXPECT_EQ(view().trTutorialFinger.activeSelf(), misses == 3);
    }
    wait(2);
    EXPECT_FALSE(view().trTutorialFinger.activeSelf());
    EXPECT_EQ(found(), Words{});

    // One finished round in this mode and language is enough for the finger to stay away, even
    // after three more misses.
    MonoBehave::main().me->stats2.byCurrentLanguage().find(classic).numPlayed = 1;
    for (int misses = 1; misses <= 3; ++misses) trace({{0, 0}, {2, 0}});
    EXPECT_FALSE(view().trTutorialFinger.activeSelf());
}

}  // namespace
