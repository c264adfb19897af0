// How the board shows the round that it plays: the round tells, the board draws.
#include <algorithm>

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/look/Colors.h"
#include "core/look/Sfx.h"
#include "multiplayer/BoardMultiplayer.h"
#include "puzzle/Puzzle.h"

// Callers have to go on with the returned size, since only a forced one is sure to come back
// unchanged. The upright screen, for example, can turn a width of 10 in a room of 600 by 900 into
// 10 by 15 cells.
Ivec2 Board::sizeBoard(const Puzzle& round, Ivec2 dims, bool forced) {
    if (!forced) return bs.setBoardSize(round, dims);
    bs.SetForcedBoardSize(round, dims);
    return dims;
}

void Board::showGrid(std::shared_ptr<PuzzleGen::Cache> cache) {
    bs.setProgressTab(*puzzle);
    resetPuzzleState(std::move(cache));
    resetRoundState();
}

// Translates a word's index from before the shuffle into its place in `words`. If `words` holds
// the old indexes 2, 0, 1, then asking for 0 gives 1; an index that no word carries gives nullopt.
std::optional<int> Board::wordIndexOf(int indexBeforeShuffle) const {
    const auto word = std::ranges::find(words, indexBeforeShuffle, &Word::indexBeforeShuffle);
    if (word == words.end()) return std::nullopt;
    return static_cast<int>(word - words.begin());
}

bool Board::wordShowsFound(int wordIndex, bool wrongPaths) const {
    const Word& word = wordAt(wordIndex);
    return isFound(word) || (wrongPaths && word.falseFound);
}

// The index comes from the word's address, so `word` must be an element of `words` itself; a copy
// would yield a meaningless index. Without a puzzle nothing counts as found.
bool Board::isFound(const Word& word) const {
    return puzzle && puzzle->state.isFound(static_cast<int>(&word - words.data()));
}

std::optional<int> Board::hintableSingleWord() const {
    if (!hintForMarathonNext || idxWordMarathon < 0) return std::nullopt;
    return idxWordMarathon;
}

void Board::showTimer(bool yes) {
    bs.header.timerVisibility(yes);
}

void Board::showProgressLabel(bool yes) {
    bs.header.progressVisibility(yes);
}

void Board::showCoins(bool yes) {
    bs.header.coinVisibility(yes);
}

void Board::coinsChanged() {
    bs.header.syncCoins();
}

void Board::showProgress(const RoundProgress& progress) {
    bs.header.setBoardWordProgress(progress.found, progress.total);
    bs.cells.setWordCount(progress.found, progress.total);
    // Only a match has this view; in other rounds it is null and the scores go nowhere.
    if (!bs.multiplayer) return;
    bs.multiplayer->setScoreLocal(progress.scoreLocal);
    bs.multiplayer->setScoreOther(progress.scoreOther);
}

void Board::showClock(int millisElapsed, int millisMax, bool isStopwatch) {
    bs.header.animateTimer(millisElapsed, millisMax, isStopwatch);
}

int Board::clockWarningMillis() const {
    return RoundClock::toMillis(hierarchy().sfx->timerWarnDuration);
}

void Board::clockWarning() {
    hierarchy().sfx->timerWarn();
}

void Board::clockStarted() {
    hierarchy().sfx->timerStart();
}

void Board::offerHint(bool enabled, int cost, std::function<void()> use) {
    bs.cells.setHint(enabled, cost, std::move(use));
}

void Board::hintCostChanged(int cost) {
    bs.cells.UpdateHintCost(cost);
}

void Board::savedFindsShown() {
    FillFirstLettersIndexes();
    if (mode() == PuzzleMode::mosaic) HighlightFirstLetterOfMosaicLetters();
    for (Word& word : words) {
        // Replays the hints already given: an unfound word with `numHints` 2 gets steps 0 and 1, a
        // found one gets none.
        for (int k = 0; !isFound(word) && k < word.item->numHints; ++k) showHintForWord(word, k);
    }
}

void Board::showOpponentFind(int wordIndex, const RoundMove& move) {
    markOutOfOrder(wordIndex, wordAt(wordIndex).item->p0(), wordAt(wordIndex).item->pEnd());
    showMove(move);
}

// The progress is redrawn for every move, but the bonus seconds pop up only for a move that counts
// and earned some.
void Board::showMove(const RoundMove& move) {
    showProgress(move.progress);
    if (move.counts() && move.millisBonus > 0)
        bs.header.animateBonusSeconds(*this, move.millisBonus, BoardHeader::kBonusPopSeconds);
}

void Board::showEnd(const RoundEnd& end, float delay) {
    endOfRound(end, delay);
}

// Outside a match `local` has no effect, and each call asks for the next line colour, so call it
// once per line.
Color Board::moveColor(bool local) const {
    Colors& colors = *hierarchy().colors;
    const Color inMatch = local ? colors.multiplayerColorLocal : colors.multiplayerColorRemote;
    const Color color = puzzle->isMultiplayer() ? inMatch : colors.nextLineColor();
    // The pieces of a bending line overlap, which would show through a translucent colour.
    return bends() ? color.withAlpha(1) : color;
}
