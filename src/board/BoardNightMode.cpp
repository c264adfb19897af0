// The board's two colour schemes.
#include "board/Board.h"
#include "board/BoardScreen.h"
#include "board/menu/BoardMenu.h"
#include "board/words/WordListWord.h"
#include "board/words/WordListWordByLetter.h"
#include "core/Main.h"
#include "core/settings/FirebaseAbTest.h"
#include "engine/templates/Templates.h"
#include "multiplayer/BoardMultiplayer.h"
#include "puzzle/Puzzle.h"

namespace {

constexpr float kTimeBarAlpha = 0.5f;
constexpr float kMosaicTileAlpha = 0.05f;
constexpr float kLeftListFoundAlpha = 0.3f;

struct Scheme {
    Color ground;
    Color card;
    Color ink;
};

Scheme schemeFor(bool night) {
    const FirebaseAbTest& values = *MonoBehave::main().AbTest;
    if (night) return {values.colorDarkBgAbTest, values.colorDarkFgAbTest, engine::namedColor("nightInk")};
    return {values.colorLightBgAbTest, values.colorLightFgAbTest, engine::namedColor("ink")};
}

}  // namespace

void Board::nightMode(bool on) {
    // Remembered even without a puzzle, since syncNightModeCells reads the flag and not an
    // argument.
    nightModeOn = on;
    if (!puzzle) return;
    const Scheme scheme = schemeFor(on);
    const PuzzleSourceStory* story = puzzle->subCat ? puzzle->subCat->asStory() : nullptr;
    bs.imgTheme.setColor(scheme.ground);
    bs.imgPortrait.setPicture(story ? story->portraitUpper() : "");
    bs.setColors(scheme.card, scheme.ink);
    menu.setColors(scheme.ground, scheme.card, scheme.ink);

    const bool overPicture = story || mode() == PuzzleMode::reveal;
    // Over a picture the word count is white in both schemes, as the ink is chosen to suit the
    // plain ground.
    bs.header.setColors(scheme.card, scheme.ink, overPicture ? Color::white() : scheme.ink,
                        theme().color.withAlpha(kTimeBarAlpha));
    if (story) {
        theme().setFmtDefault();
    } else {
        theme().setFmtOverride(*main().AbTest);
    }
    syncNightModeCells();
}

void Board::syncNightModeCells() {
    // Nothing to paint until populateCells has filled the grid.
    if (cells.empty()) return;
    const Scheme scheme = schemeFor(nightModeOn);
    cellClearColor = scheme.ink;
    colorLeftListWordFound = scheme.ink.withAlpha(kLeftListFoundAlpha);
    bs.cells.setBackgroundColor(scheme.card);
    // The bubble swaps the two colours, so it stands out from the card beneath it.
    bs.cells.animatedWordColors(scheme.ink, scheme.card);
    // Line hints are faint already.
    for (LineAccum* pool : {&lineAccum, &lineAccumFreeDraw}) {
        pool->setDarkBoard(nightModeOn ? std::optional(scheme.card) : std::nullopt);
    }

    syncLetterColors();
    // Reveal tiles have to cover a picture and take the card's colour as it is; in mosaic a tile
    // is only a faint tint of the ink.
    const Color tile = mode() == PuzzleMode::reveal ? scheme.card : scheme.ink.withAlpha(kMosaicTileAlpha);
    for (Cell& cell : cells) {
        // A cell whose template holds no image has no tile.
        if (cell.tile) cell.tile->setColor(tile);
    }

    for (const Word& word : words) {
        if (word.listed) word.listed->setInk(scheme.ink);
        if (word.listedFixedWidth) word.listedFixedWidth->setInk(scheme.ink);
        // In a wall of text the words share one story text, so it is redone once after the loop
        // and not for each word.
        if (!wallOfText) syncWordText(word);
    }
    if (wallOfText) syncStoryText();
    if (bs.multiplayer) bs.multiplayer->setColors(scheme.card, scheme.ink);
}
