#include "puzzle/Puzzle.h"

// PENDING: the round's calls into the board.
void Puzzle::setSubSpec(PuzzleMode, bool) {}
engine::Color Puzzle::moveColor() {
    return {};
}
engine::Color Puzzle::moveColorOther() {
    return {};
}
void Puzzle::onRestart(bool) {}
void Puzzle::onRestartShuffled() {}
void Puzzle::onRestartShuffled(int) {}
void Puzzle::postStart() {}
void Puzzle::update() {}
void Puzzle::onLocalMove(int, int, const std::vector<Ivec2>&) {}
void Puzzle::onRemoteMove(int, Ivec2, Ivec2) {}
void Puzzle::endOfRound(bool) {}
int Puzzle::FindWordIndexForFingerHelp() const {
    return phase_ == Phase::ready ? -1 : mosaicHintCostInCoins;
}
