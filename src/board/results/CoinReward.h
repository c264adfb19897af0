// The row of a level's result that shows its coins, and pays them.
#pragma once

#include "core/MonoBehave.h"

class Puzzle;

class CoinReward : public MonoBehave {
public:
    /// Pays the mode's reward, hiding `actions` while the coins fly. `gridReward` is the grid's own, which the round
    /// has paid already and which is only added to the sum on show. With nothing paid the row is hidden.
    void pay(const Puzzle& puzzle, bool win, int gridReward, Node& actions);

private:
    Text& txtCoinsWon = find<Text>("txtCoinsWon");
};
