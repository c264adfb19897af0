#include "support/Rounds.h"

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "engine/base/Utf8.h"
#include "puzzle/I18n.h"
#include "puzzle/Logic.h"
#include "puzzle/Puzzle.h"
#include "support/Player.h"

namespace rounds {
namespace {

/// As the lobby does it: the round ends as any other does.
Puzzle& push(std::shared_ptr<Puzzle> puzzle) {
    puzzle->onEnded = Main::roundOwner();
    board().puzzle = std::move(puzzle);
    if (board().isFrameTop()) {
        board().onAsFramePush(false);
    } else {
        FrameBase::framePush(board(), true);
    }
    return *board().puzzle;
}

}  // namespace

void launch(Player& player) {
    player.enterLobby([] { MonoBehave::main().me->numCoins(kCoins); });
}

Board& board() {
    return *MonoBehave::hierarchy().board;
}

PuzzleOption& option(PuzzleMode mode) {
    return *MonoBehave::hierarchy().logic->puzzleSpecByMode(mode);
}

Puzzle& play(PuzzleMode mode, Difficulty difficulty, int seed, const std::string& category) {
    const LangItem& language = *MonoBehave::main().i18n->now;
    if (mode == PuzzleMode::adventure) {
        const auto lists = I18n::loadWithSpecAdventure(language.spec);
        return push(std::make_shared<Puzzle>(difficulty, lists->adventureCats().front(), option(mode), seed));
    }
    const PuzzleSourcePtr words =
        mode == PuzzleMode::story ? language.storyCats().front()->story(0) : language.subCatByType(category);
    return push(std::make_shared<Puzzle>(difficulty, words, option(mode), seed));
}

Puzzle& play(PuzzleMode mode, const std::vector<std::string>& rows, std::vector<PuzzleGen::Item> words) {
    PuzzleGen::Cache grid;
    grid.mode = mode;
    grid.subCatType = PuzzleSource::kMixedType;
    grid.dims = {engine::utf8::length(rows.front()), static_cast<int>(rows.size())};
    grid.solutions = std::move(words);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (std::string& letter : engine::utf8::characters(*row)) grid.cells.push_back(std::move(letter));
    }
    Puzzle& puzzle = push(std::make_shared<Puzzle>(grid, option(mode), false));
    if (mode == PuzzleMode::reveal) {
        // Reveal has dealt a grid of its own, as it does at every start.
        puzzle.state = Puzzle::State(grid);
        board().bs.cells.init(grid.dims, board().bs.cells.node().size(), true);
        board().resetPuzzleState(puzzle.state.cache);
    }
    return puzzle;
}

engine::Vec2 pixelOf(Ivec2 cell) {
    return drive::toPixels(board().cellIndexToScreenPoint(cell));
}

}  // namespace rounds
