// The clock, the finds of both sides and the end of the round.
#include <algorithm>

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/util/Util.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleScreens.h"

namespace {

constexpr float kResultDelaySeconds = 0.2F;
/// A peer of an older version does not say that it has no more claims; one that is gone cannot.
constexpr int kLongestSettlingMillis = 5000;

}  // namespace

// Does nothing before the start and after the end. While a match settles, its one task is to watch
// the time limit.
void Puzzle::update() {
    const int now = millisNow();
    // At exactly 5000 ms the match still waits; the first frame beyond that settles it with the
    // claims that have arrived.
    if (phase_ == Phase::settling && now - settlingSince_ > kLongestSettlingMillis) return settle();
    if (phase_ != Phase::playing) return;
    if (isTimed()) {
        if (clock.takeWarning(now, view().clockWarningMillis())) view().clockWarning();
        // Running out of time is a loss in stopwatch rules only. The return skips the clock's
        // redraw, which `endOfRound` does itself.
        if (spec->logic->isStopwatch() && clock.hasRunOut(now)) return endOfRound(false);
    }
    updateBoardTimers(clock.elapsed(now));
}

void Puzzle::updateBoardTimers(int millis) {
    view().showClock(millis, clock.millisMaxDur, spec->logic->isStopwatch());
}

RoundProgress Puzzle::progress() const {
    return {.found = state.numWordsFound,
            .total = numWordsMax(),
            .match = isMultiplayer(),
            .scoreLocal = scoreLocal(),
            .scoreOther = scoreOther()};
}

RoundMove Puzzle::onLocalMove(int wordIndex, int wordIndexBeforeShuffle, const std::vector<Ivec2>& points) {
    // Filled in before the claim, so that a rejected move still reports the standing as it is.
    RoundMove move{.progress = progress()};
    if (phase_ != Phase::playing) return move;
    const int score = view().wordItem(wordIndex).score();
    // The host's side goes along because it decides who keeps a word that both players claimed.
    move.claim = score_.claim(RoundScore::Side::local, wordIndex, score, matchHost());
    if (!move.counts()) return move;

    if (spec->hasStatByLanguage) {
        FatUser& me = *MonoBehave::main().me;
        ++me.stats2.byCurrentLanguage().numWordsFound;
        if (!tutorialEnabledForTurn) me.checkAchievementsByCategory(Milestone::Category::wordsFound);
    }
    // Before the save, so that a resumed marathon does not carry the time of the word before.
    clock.grantBonus(millisNow(), *spec->logic);
    // A word taken over from the opponent is already in the found total, so only a first claim
    // asks for it to be counted.
    stateSaveWord(wordIndex, points, move.claim == RoundScore::Claim::first);

    move.points = score;
    move.millisBonus = std::max(0, spec->logic->millisBonusForWord);
    // Read again because the claim and the save have changed the numbers taken at the top.
    move.progress = progress();
    move.ended = isComplete();
    updateBoardTimers(millisElapsed());
    // Sent before the round can end below, since the end hands control to the owner, who may start
    // another round.
    if (isMultiplayer()) PuzzleScreens::sendMove(wordIndexBeforeShuffle, points, isComplete());
    if (!isComplete()) return move;
    // The host keeps contested words, so it need not wait for late claims. A solo round counts as
    // hosted here and ends at once too. The guest waits, since its last word may yet go to the
    // host.
    if (matchHost() == RoundScore::Side::local) {
        onAllWordsFound();
        return move;
    }
    phase_ = Phase::settling;
    settlingSince_ = millisNow();
    // Stops this player's input, while `takesRemoteMoves` stays true for the opponent's finds.
    ignoreInputs = true;
    return move;
}

RoundMove Puzzle::onRemoteMove(int wordIndexBeforeShuffle, Ivec2 /*p0*/, Ivec2 /*p1*/) {
    RoundMove move{.progress = progress()};
    if (!takesRemoteMoves()) return move;
    // The opponent sends an index into the shared grid's solutions, which has to be turned into
    // this board's own word order.
    const std::optional<int> found = view().wordIndexOf(wordIndexBeforeShuffle);
    if (!found) {
        Util::warn("the opponent's word {0} does not exist", wordIndexBeforeShuffle);
        return move;
    }
    const int wordIndex = *found;
    const PuzzleGen::Item& word = view().wordItem(wordIndex);
    move.claim = score_.claim(RoundScore::Side::other, wordIndex, word.score(), matchHost());
    if (move.claim == RoundScore::Claim::repeated) Util::warn("the opponent sent {0} again", word.word);
    if (move.claim == RoundScore::Claim::lost) Util::log("{0} was claimed by both and stays here", word.word);
    if (!move.counts()) return move;
    if (move.claim == RoundScore::Claim::taken) Util::log("{0} was claimed by both and goes to the host", word.word);

    // The empty list of points marks the find as the opponent's; `replaySavedRound` relies on it
    // to credit the right side.
    stateSaveWord(wordIndex, {}, move.claim == RoundScore::Claim::first);
    move.points = word.score();
    move.progress = progress();
    move.ended = isComplete();
    view().showOpponentFind(wordIndex, move);
    // While settling, the words are already complete, so each late claim would pass the first
    // test. The phase test leaves that ending to `settle`.
    if (isComplete() && phase_ == Phase::playing) onAllWordsFound();
    return move;
}

void Puzzle::settle() {
    // The opponent's notice and the time limit can both lead here; the later one finds the phase
    // changed and does nothing.
    if (phase_ != Phase::settling) return;
    phase_ = Phase::playing;
    onAllWordsFound();
}

void Puzzle::endByOpponentQuit() {
    if (!takesRemoteMoves()) return;
    // Set before the end, because the owner is called from inside `endOfRound` and may ask
    // `opponentQuit` there.
    matchEnd_ = MatchEnd::opponentQuit;
    endOfRound(true);
}

void Puzzle::endCutOff(MatchEnd why) {
    if (!takesRemoteMoves()) return;
    // `endOfRound` reads this through `cutOff` to leave the match out of the books, so it must be
    // stored first.
    matchEnd_ = why;
    endOfRound(false);
}

RoundScore::Side Puzzle::matchHost() const {
    return !isMultiplayer() || PuzzleScreens::hostsMatch() ? RoundScore::Side::local : RoundScore::Side::other;
}

void Puzzle::onAllWordsFound() {
    // Finding all words wins a solo round. A match goes by the scores, whoever found the last
    // word.
    endOfRound(!isMultiplayer() || score_.localWins());
}

void Puzzle::endOfRound(bool isWin) {
    if (phase_ == Phase::ended || !state.cache) return;
    // What follows may hand the board another round.
    const std::shared_ptr<Puzzle> keepAlive = weak_from_this().lock();
    // Set before anything else is called, so that a second call from the code below returns at
    // once.
    phase_ = Phase::ended;
    ignoreInputs = true;
    updateBoardTimers(millisElapsed());
    const RoundOutcome result{.isWin = isWin,
                              .counts = !cutOff(),
                              .millisElapsed = clock.elapsedInRound(millisNow()),
                              .isStopwatch = spec->logic->isStopwatch()};
    // Cleared before the owner is told: a new round of the same mode started in `onEnded` would
    // otherwise lose its save.
    stateClear();
    if (onEnded) return onEnded(*this, result);
    Util::warn("a {0} round ended with nobody to book it", spec->key);
    showEnd({.win = isWin, .millisElapsed = result.millisElapsed, .rewardCoins = state.cache->coinReward});
}

void Puzzle::showEnd(const RoundEnd& end) {
    view().runRound(false);
    view().showEnd(end, kResultDelaySeconds);
}

std::uint32_t Puzzle::xpForWordsFound(int count) const {
    return Conf::xpForWordsFound(static_cast<std::uint32_t>(count)) + spec->logic->xpForDifficulty(*difficultySpec);
}

// Without a new level the result is the gain: from 0.5 to 0.8 gives 0.3. With one the bar has
// started over, so the new fill counts alone: from 0.9 to 0.2 gives 0.2.
float Puzzle::xpForResult(SlimUser& player, int wordsFound) const {
    const float before = player.xpNormalized();
    const bool reachedLevel = player.addXP(xpForWordsFound(wordsFound), false);
    return reachedLevel ? player.xpNormalized() : player.xpNormalized() - before;
}
