#include "support/RoundTest.h"

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"

namespace {

/// Every mode is unlocked, and a few rounds are not enough for the next level.
constexpr int kVeteranLevel = 30;

}  // namespace

Board& RoundTest::board() {
    return *MonoBehave::hierarchy().board;
}

FatUser& RoundTest::me() {
    return *MonoBehave::main().me;
}

void RoundTest::openLobby(Tutorials tutorials, const std::string& layoutGroup) {
    options.platform.remoteOverrides.emplace_back("UILayoutTestv1", layoutGroup);
    launch();
    me().introShown(true);
    me().isClassicTutorialCompleted(true);
    me().level(kVeteranLevel);
    Prefs::setInt(Conf::whatsNewPopUpShown, 1);
    if (tutorials == Tutorials::seen) {
        for (const PuzzleMode mode : kPuzzleModes) Prefs::tutorialComplete(nameOf(mode));
    }
    waitUntil([this] { return see("Stats") && see("Stats")->tappable; }, "the lobby");
}

void RoundTest::enter(PuzzleMode mode) {
    using enum PuzzleMode;
    const bool baseline = FirebaseAbTest::current().isBaseline();
    if (baseline) tap("Games_Baseline");
    tap(baseline || mode != zen ? std::string(nameOf(mode)) : "btnZen");
    if (mode == mosaic) {
        tap("btnSpin");
        tap("PopUpMosaicGame/btnPlay");
    } else if (mode == challange || mode == arcade || mode == adventure || mode == zen) {
        tap("btnConfirm");
        if (mode == arcade) tap("PopupBoardInfo/btnPlay");
    } else {
        tap(mode == story ? "FABLES" : "MISCELLANEOUS");
        if (mode != story) tap("easy");
    }
    waitForRound();
}

void RoundTest::waitForRound() {
    waitUntil([] { return board().isFrameTop() && board().shouldUpdate; }, "a round");
}
