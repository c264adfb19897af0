// What a round asks of the screens and services beyond its board.
#pragma once

#include <functional>
#include <vector>

#include "core/values/Ivec2.h"

class Puzzle;
class SlimUser;

class PuzzleScreens {
public:
    PuzzleScreens() = delete;

    /// The columns of an adventure level.
    static int adventureSide(int level);
    /// The level card; `next` runs when the player goes on.
    static void showBoardInfo(Puzzle& puzzle, std::function<void()> next);
    static void startClassicTutorial();
    static void startModeTutorial();
    /// Shows the try-again notice and takes the player back to the lobby.
    static void leaveWithoutGrid(const Puzzle& puzzle);

    static void sendMove(int wordIndex, const std::vector<Ivec2>& points, bool finishing);
    /// Null when the match is gone.
    static SlimUser* opponent();
    /// This side set the running match up.
    static bool hostsMatch();
};
