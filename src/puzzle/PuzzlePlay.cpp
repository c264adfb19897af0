// The clock, the finds of both sides and the end of the round.
#include <algorithm>

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/look/Sfx.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/util/Util.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleScreens.h"

namespace {

constexpr float kBonusPopSeconds = 1.2F;
constexpr float kResultDelaySeconds = 0.2F;
/// A peer of an older version does not say that it has no more claims; one that is gone cannot.
constexpr int kLongestSettlingMillis = 5000;

}  // namespace

engine::Color Puzzle::moveColor() {
    return lineColor(MonoBehave::hierarchy().colors->multiplayerColorLocal);
}

engine::Color Puzzle::moveColorOther() {
    return lineColor(MonoBehave::hierarchy().colors->multiplayerColorRemote);
}

engine::Color Puzzle::lineColor(engine::Color inMatch) const {
    const engine::Color color = isMultiplayer() ? inMatch : MonoBehave::hierarchy().colors->nextLineColor();
    // The pieces of a bending line overlap, which would show through a translucent colour.
    return spec->logic->allowBending ? color.withAlpha(1) : color;
}

void Puzzle::update() {
    const int now = millisNow();
    if (phase_ == Phase::settling && now - settlingSince_ > kLongestSettlingMillis) return settle();
    if (phase_ != Phase::playing) return;
    if (isTimed()) {
        Sfx& sfx = *MonoBehave::hierarchy().sfx;
        if (clock.takeWarning(now, RoundClock::toMillis(sfx.timerWarnDuration))) sfx.timerWarn();
        if (spec->logic->isStopwatch() && clock.hasRunOut(now)) return endOfRound(false);
    }
    updateBoardTimers(clock.elapsed(now));
}

void Puzzle::updateBoardTimers(int millis) {
    board().bs.header.animateTimer(millis, clock.millisMaxDur, spec->logic->isStopwatch());
}

void Puzzle::showProgress() {
    board().bs.header.setBoardWordProgress(state.numWordsFound, numWordsMax());
    board().bs.cells.setWordCount(state.numWordsFound, numWordsMax());
    if (isMultiplayer()) PuzzleScreens::showMatchScores(scoreLocal(), scoreOther());
}

void Puzzle::onLocalMove(int wordIndex, int wordIndexBeforeShuffle, const std::vector<Ivec2>& points) {
    if (phase_ != Phase::playing) return;
    const Board::Word& word = board().words.at(static_cast<std::size_t>(wordIndex));
    const RoundScore::Claim claim = score_.claim(RoundScore::Side::local, wordIndex, word.score(), matchHost());
    if (claim == RoundScore::Claim::repeated || claim == RoundScore::Claim::lost) return;

    if (spec->hasStatByLanguage) {
        FatUser& me = *MonoBehave::main().me;
        ++me.stats2.byCurrentLanguage().numWordsFound;
        if (!tutorialEnabledForTurn) me.checkAchievementsByCategory(Milestone::Category::wordsFound);
    }
    // Before the save, so that a resumed marathon does not carry the time of the word before.
    clock.grantBonus(millisNow(), *spec->logic);
    stateSaveWord(wordIndex, points, claim == RoundScore::Claim::first);

    showProgress();
    if (const int bonus = spec->logic->millisBonusForWord; bonus > 0) {
        board().bs.header.animateBonusSeconds(board(), bonus, kBonusPopSeconds);
    }
    updateBoardTimers(millisElapsed());
    if (isMultiplayer()) PuzzleScreens::sendMove(wordIndexBeforeShuffle, points, isComplete());
    if (!isComplete()) return;
    if (matchHost() == RoundScore::Side::local) return onAllWordsFound();
    phase_ = Phase::settling;
    settlingSince_ = millisNow();
    ignoreInputs = true;
}

void Puzzle::onRemoteMove(int wordIndexBeforeShuffle, Ivec2 /*p0*/, Ivec2 /*p1*/) {
    if (!takesRemoteMoves()) return;
    const std::vector<Board::Word>& words = board().words;
    const auto word = std::ranges::find(words, wordIndexBeforeShuffle, &Board::Word::indexBeforeShuffle);
    if (word == words.end()) return Util::warn("the opponent's word {0} does not exist", wordIndexBeforeShuffle);
    const int wordIndex = static_cast<int>(word - words.begin());
    const RoundScore::Claim claim = score_.claim(RoundScore::Side::other, wordIndex, word->score(), matchHost());
    if (claim == RoundScore::Claim::repeated) return Util::warn("the opponent sent {0} again", word->upper());
    if (claim == RoundScore::Claim::lost) return Util::log("{0} was claimed by both and stays here", word->upper());
    if (claim == RoundScore::Claim::taken) Util::log("{0} was claimed by both and goes to the host", word->upper());

    stateSaveWord(wordIndex, {}, claim == RoundScore::Claim::first);
    board().markOutOfOrder(wordIndex, word->item->p0(), word->item->pEnd());
    showProgress();
    if (isComplete() && phase_ == Phase::playing) onAllWordsFound();
}

void Puzzle::settle() {
    if (phase_ != Phase::settling) return;
    phase_ = Phase::playing;
    onAllWordsFound();
}

void Puzzle::endByOpponentQuit() {
    if (!takesRemoteMoves()) return;
    opponentQuit_ = true;
    endOfRound(true);
}

RoundScore::Side Puzzle::matchHost() const {
    return !isMultiplayer() || PuzzleScreens::hostsMatch() ? RoundScore::Side::local : RoundScore::Side::other;
}

void Puzzle::onAllWordsFound() {
    endOfRound(!isMultiplayer() || score_.localWins());
}

void Puzzle::endOfRound(bool isWin) {
    if (phase_ == Phase::ended || !state.cache) return;
    // What follows may hand the board another round.
    const std::shared_ptr<Puzzle> keepAlive = weak_from_this().lock();
    phase_ = Phase::ended;
    ignoreInputs = true;
    updateBoardTimers(millisElapsed());
    const int total = clock.elapsedInRound(millisNow());

    Main& main = MonoBehave::main();
    main.onPuzzleEnd(*this, numWordsFoundLocal(), scoreLocal(), isWin, total);
    stateClear();
    if (const int coins = RoundScore::coinsForRound(*state.cache, isWin); coins > 0) {
        main.me->addCoins(static_cast<std::uint32_t>(coins), "endofgame", nameOf(state.cache->mode));
        board().bs.header.syncCoins();
    }
    const float dxp0 = xpForResult(*main.me, numWordsFoundLocal());
    SlimUser* opponent = isMultiplayer() ? PuzzleScreens::opponent() : nullptr;
    const float dxp1 = opponent ? xpForResult(*opponent, state.numWordsFound - numWordsFoundLocal()) : 0;
    main.saveToCloud();

    board().shouldUpdate = false;
    board().endOfRound(isWin, total, state.cache->coinReward, dxp0, dxp1, kResultDelaySeconds);
    if (const DelPuzzleCompleteOnce completed = std::exchange(delCompleteOnce, nullptr)) {
        completed(total, spec->logic->isStopwatch(), isWin);
    }
}

std::uint32_t Puzzle::xpForWordsFound(int count) const {
    return Conf::xpForWordsFound(static_cast<std::uint32_t>(count)) + spec->logic->xpForDifficulty(*difficultySpec);
}

float Puzzle::xpForResult(SlimUser& player, int wordsFound) const {
    const float before = player.xpNormalized();
    const bool reachedLevel = player.addXP(xpForWordsFound(wordsFound), false);
    return reachedLevel ? player.xpNormalized() : player.xpNormalized() - before;
}
