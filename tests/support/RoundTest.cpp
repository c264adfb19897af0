#include "support/RoundTest.h"

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"

namespace {

/// Every mode is unlocked, and a few rounds are not enough for the next level.
constexpr int kVeteranLevel = 30;
constexpr int kVeteranRounds = 5003;

}  // namespace

Board& RoundTest::board() {
    return *MonoBehave::hierarchy().board;
}

FatUser& RoundTest::me() {
    return *MonoBehave::main().me;
}

void RoundTest::openLobby(Tutorials tutorials, const std::string& layoutGroup) {
    options.platform.remoteOverrides.emplace_back("UILayoutTestv1", layoutGroup);
    enterLobby([tutorials] {
        me().level(kVeteranLevel);
        me().gameCount(kVeteranRounds);
        if (tutorials == Tutorials::seen) return;
        for (const PuzzleMode mode : kPuzzleModes) {
            Prefs::setBool(Prefs::tutorialCompletedPrefix + std::string(nameOf(mode)), false);
        }
    });
}

void RoundTest::enter(PuzzleMode mode) {
    chooseRound(mode, Difficulty::easy);
    if (mode == PuzzleMode::arcade) tap("PopupBoardInfo/btnPlay");
    waitForRound();
}

void RoundTest::waitForRound() {
    waitUntil([] { return board().isFrameTop() && board().shouldUpdate; }, "a round");
}
