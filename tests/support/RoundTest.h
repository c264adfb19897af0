// A fixture for whole rounds: a player who has every mode unlocked, and who enters them from the lobby by tapping.
#pragma once

#include <string>

#include "puzzle/rules/PuzzleMode.h"
#include "support/GameTest.h"

class Board;
class FatUser;

class RoundTest : public GameTest {
protected:
    enum class Tutorials { seen, unseen };

    /// Launches the game and waits for the lobby.
    void openLobby(Tutorials tutorials = Tutorials::seen, const std::string& layoutGroup = "Baseline");
    /// Taps through the mode's screens until its round has started.
    void enter(PuzzleMode mode);
    /// Until a round that is not over yet is running.
    void waitForRound();

    /// More than the least time in which the backend believes that a daily's words were found.
    static constexpr double kDailyFindingSeconds = 15;

    static Board& board();
    static FatUser& me();
};
