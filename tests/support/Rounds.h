// Puts rounds on the board without the menus that lead to it, and on grids written out by hand.
#pragma once

#include <string>
#include <vector>

#include "puzzle/rules/PuzzleGen.h"

class Board;
class Player;
class Puzzle;
class PuzzleOption;

namespace rounds {

inline constexpr unsigned kCoins = 1000;

/// Launches the game as a player who has seen every tutorial and has coins to spend.
void launch(Player& player);

Board& board();
PuzzleOption& option(PuzzleMode mode);

/// A generated round; the mode's first story or adventure list where it has those.
Puzzle& play(PuzzleMode mode, Difficulty difficulty = Difficulty::medium, int seed = 7,
             const std::string& category = "MISCELLANEOUS");

/// A round on `rows` of letters, top row first. Cell (0, 0) is at the bottom left.
Puzzle& play(PuzzleMode mode, const std::vector<std::string>& rows, std::vector<PuzzleGen::Item> words);

/// The centre of a cell, as the driver counts points.
engine::Vec2 pixelOf(Ivec2 cell);

}  // namespace rounds
