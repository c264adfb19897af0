// A fixture that plays on the real board with the pointer.
#pragma once

#include <gmock/gmock.h>

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Main.h"
#include "core/settings/FirebaseAbTest.h"
#include "puzzle/Puzzle.h"
#include "support/GameTest.h"
#include "support/Rounds.h"

class BoardTest : public GameTest {
protected:
    using Words = std::vector<std::string>;

    void SetUp() override { rounds::launch(*this); }

    static Board& board() { return rounds::board(); }
    static BoardCells& view() { return board().bs.cells; }
    static FirebaseAbTest& switches() { return *MonoBehave::main().AbTest; }

    /// Presses on the first cell and moves over the others, without letting go.
    void hold(const std::vector<Ivec2>& cells) {
        driver().press(rounds::pixelOf(cells.front()));
        for (const Ivec2 cell : cells) driver().move(rounds::pixelOf(cell));
    }
    void trace(const std::vector<Ivec2>& cells) {
        hold(cells);
        driver().release(rounds::pixelOf(cells.back()));
    }

    /// The letters under the finger.
    std::string selected() const { return see("txtAnimatedWordReloaded") ? textOf("txtAnimatedWordReloaded") : ""; }

    static Words found() {
        Words words;
        for (const Board::Word& word : board().words) {
            if (board().isFound(word)) words.push_back(word.upper());
        }
        return words;
    }

    static auto capsulesOn(const Node& layer) { return std::ranges::count(layer.children(), true, &Node::activeSelf); }
};
