/*
 * Passes a round's requests on to the lobby, the popups, the tutorial and the match service, each
 * looked up through `MonoBehave::hierarchy()` at the time of the call. It holds no state, so those
 * objects must exist by then.
 */
#include "puzzle/PuzzleScreens.h"

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "board/tutorial/Tutorial.h"
#include "core/Hierarchy.h"
#include "core/dialogs/Popup.h"
#include "core/dialogs/ScrollingText.h"
#include "core/settings/Conf.h"
#include "lobby/newLobby.h"
#include "lobby/pregame/PopupBoardInfo.h"
#include "multiplayer/Multiplayer.h"
#include "puzzle/Puzzle.h"

// `prepareGrid` passes the number of adventure rounds played as the level.
int PuzzleScreens::adventureSide(int level) {
    return MonoBehave::hierarchy().newLobby->genBoardSizesForProgressiveModesAdventure(level);
}

void PuzzleScreens::showBoardInfo(Puzzle& puzzle, std::function<void()> next) {
    MonoBehave::hierarchy().popup->popupBoardInfo().load(puzzle, *puzzle.spec->themeForBoard, puzzle.mapLevel,
                                                         std::move(next));
}

void PuzzleScreens::startClassicTutorial() {
    MonoBehave::hierarchy().tutorial().StartInitialClassicGameTutorial();
}

void PuzzleScreens::startModeTutorial() {
    MonoBehave::hierarchy().tutorial().StartTutorialForGameModes();
}

void PuzzleScreens::leaveWithoutGrid(const Puzzle& puzzle) {
    // The board is still being pushed; it can be popped once its wipe has opened.
    Board& board = *MonoBehave::hierarchy().board;
    board.after(Conf::circularAnimHideDurInSeconds, puzzle.guard([&board] {
        // The player may have moved on during the delay, and then no frame may be popped.
        // Otherwise the frames beneath the board go first: with four open, two parents are dropped
        // and then the board, which leaves one.
        if (!board.isFrameTop()) return;
        while (FrameBase::numFrames > 2) FrameBase::framePopParent();
        FrameBase::framePop();
        MonoBehave::hierarchy().scrollingText().ShowTryAgainLaterPopUp();
    }));
}

// `wordIndex` is the position in the grid's solutions, not on this board, whose order the other
// side does not share.
void PuzzleScreens::sendMove(int wordIndex, const std::vector<Ivec2>& points, bool finishing) {
    MonoBehave::hierarchy().multiplayer->sendMove(wordIndex, points, finishing);
}

bool PuzzleScreens::hostsMatch() {
    return MonoBehave::hierarchy().multiplayer->hostsMatch();
}

SlimUser* PuzzleScreens::opponent() {
    return &MonoBehave::hierarchy().multiplayer->otherPlayer;
}
