// Every single-player mode from its tile to its result, by pointer events alone.
#include <optional>
#include <ostream>

#include "board/Board.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "puzzle/Puzzle.h"
#include "support/RoundTest.h"

namespace {

// What differs between the modes in a round from tile to result. The dialogs are given by node
// name, as waitFor() looks for them.
struct ModeCase {
    PuzzleMode mode;
    bool hasTutorial;
    const char* dialog;
    const char* dialogInGroupG;
    /// The experience of a first round at level 30 besides the 5 of each word found: the share of its mode and
    /// difficulty, and its achievements.
    std::uint32_t xpBesideWords;
};

// GoogleTest finds this by its name and signature and, through PrintToStringParamName, builds the
// test names from it, so each mode's name must be unique and valid in a test name.
void PrintTo(const ModeCase& param, std::ostream* out) {
    *out << nameOf(param.mode);
}

constexpr ModeCase plain(PuzzleMode mode, bool hasTutorial, std::uint32_t xp) {
    return {mode, hasTutorial, "PopupGameResult", "PopUpGameResultGroupG", xp};
}

constexpr ModeCase level(PuzzleMode mode, bool hasTutorial, std::uint32_t xp) {
    return {mode, hasTutorial, "PopupGameResultChallange", "PopupGameResultChallangeGroupG", xp};
}

constexpr ModeCase kModes[] = {
    plain(PuzzleMode::classic, false, 240),
    plain(PuzzleMode::story, true, 237),
    plain(PuzzleMode::marathon, true, 90),
    plain(PuzzleMode::freeDraw, true, 90),
    plain(PuzzleMode::blitz, true, 90),
    plain(PuzzleMode::reveal, false, 243),
    level(PuzzleMode::challange, false, 245),
    level(PuzzleMode::arcade, false, 240),
    level(PuzzleMode::mosaic, true, 240),
    level(PuzzleMode::zen, true, 235),
    {PuzzleMode::adventure, false, "PopupGameResultAdventure", "PopUpGameResultAdventureGroupG", 237},
};

class PlayThroughTest : public RoundTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    // Wins the round in progress, checks its result and leaves the board. The count of one played
    // round holds only for a player who has not finished this mode before. The experience is
    // compared when the caller passes it: 8 words in classic would have to give 5 * 8 + 240 = 280.
    void winAndLeave(const std::string& dialog, std::optional<std::uint32_t> xpBesideWords = {}) {
        finishRound();
        waitFor(dialog);
        wait(1);
        EXPECT_EQ(overflowing(), std::vector<std::string>());
        EXPECT_FALSE(seesText("nokey"));
        EXPECT_EQ(me().stats2.byCurrentLanguage().find(GetParam().mode).numPlayed, 1U);
        EXPECT_GT(me().xp(), 0U);
        if (xpBesideWords) EXPECT_EQ(me().xp(), 5 * board().puzzle->numWordsFoundLocal() + *xpBesideWords);

        // One back must close both the result and the board. The puzzle is read before this, while
        // the board still holds it.
        back();
        waitUntil([] { return !board().activeSelf() && !drive::dialogName(); }, "the board to go");
    }
};

TEST_P(PlayThroughTest, TheFirstRoundTeachesTheModeAndIsWon) {
    const ModeCase& param = GetParam();
    openLobby(Tutorials::unseen);
    enter(param.mode);
    if (param.hasTutorial) {
        waitUntil([&] { return Prefs::tutorialCompleted(nameOf(param.mode)); }, "the tutorial to end");
    } else {
        // Without a tutorial there is no end to wait for, so eight seconds pass in which nothing
        // may find a word by itself.
        wait(8);
    }
    EXPECT_EQ(board().puzzle->numWordsFoundLocal(), param.hasTutorial ? 1 : 0) << "only a tutorial finds a word";
    winAndLeave(param.dialog, param.xpBesideWords);
}

// Here the experience is left out, and just the group's own dialog and the general checks count.
TEST_P(PlayThroughTest, ARoundIsWonInGroupG) {
    openLobby(Tutorials::seen, "GroupG");
    enter(GetParam().mode);
    winAndLeave(GetParam().dialogInGroupG);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayThroughTest, ::testing::ValuesIn(kModes), ::testing::PrintToStringParamName());

using TimedRoundTest = RoundTest;

TEST_F(TimedRoundTest, IsLostWhenTheClockRunsOutAndCanBeTriedAgain) {
    openLobby();
    enter(PuzzleMode::blitz);
    ASSERT_TRUE(findWord());
    // The round has 60 seconds and the find adds ten. At 65 it must still be running, and it ends
    // with 01:10 on the result.
    wait(65);
    EXPECT_TRUE(board().shouldUpdate) << "the word gave ten seconds more";
    waitFor("PopupGameResult");
    wait(1);
    EXPECT_EQ(textOf("txtInfoUpper"), "You Lose");
    EXPECT_EQ(textOf("txtWordCount"), "1");
    EXPECT_EQ(textOf("txtTime"), "01:10");

    // The new round has to start with no words found, and winning it must turn the same dialog's
    // verdict round.
    tap("btnLowerL");
    waitForRound();
    EXPECT_EQ(board().puzzle->numWordsFound(), 0);
    finishRound();
    waitFor("PopupGameResult");
    wait(1);
    EXPECT_EQ(textOf("txtInfoUpper"), "You Win");
}

}  // namespace
