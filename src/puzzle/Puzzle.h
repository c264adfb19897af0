// The round being played: its grid, finds, scores, clock and hints. The screen that starts a round makes one with
// `std::make_shared` and hands it to the board, whose every push runs `onRestart`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "puzzle/PuzzleOption.h"
#include "puzzle/RoundView.h"
#include "puzzle/rules/DifficultySpec.h"
#include "puzzle/rules/content/PuzzleSource.h"
#include "puzzle/rules/round/RoundClock.h"
#include "puzzle/rules/round/RoundScore.h"
#include "puzzle/rules/round/RoundState.h"

class DailyRound;
class SlimUser;

/// How a round ended, as its owner is told.
struct RoundOutcome {
    bool isWin = false;
    /// False for a match that was cut off: it is booked neither as a win nor as a loss, and earns nothing.
    bool counts = true;
    /// The whole round's time, across the runs of its clock.
    int millisElapsed = 0;
    bool isStopwatch = false;
};

class Puzzle : public engine::Lifetime, public std::enable_shared_from_this<Puzzle> {
public:
    using State = RoundState;
    using ContinuationWord = ::ContinuationWord;
    /// The owner books the end (statistics, coins, experience, then the cloud save), has it shown with `showEnd`, and
    /// goes on to what comes next.
    using RoundEnded = std::function<void(Puzzle& round, const RoundOutcome& result)>;

    enum class WordListPosition { single = 0, top = 1, left = 2 };

    State state;
    const DifficultySpec* difficultySpec = nullptr;
    PuzzleOption* spec = nullptr;
    /// Null in an adventure round.
    PuzzleSourcePtr subCat;
    PuzzleSourceAdventurePtr subAdventure;
    /// Set by whoever starts the round; runs at each of its ends, a new grid's included. Guard it with its owner's
    /// `Lifetime`.
    RoundEnded onEnded;
    /// The daily that this round is, with its day and ranking; null for any other round.
    std::shared_ptr<DailyRound> dailyRound;
    WordListPosition wordListPosition = WordListPosition::top;
    /// This round plays a tutorial, and is not saved.
    bool tutorialEnabledForTurn = false;
    RoundClock clock;
    /// Of the next grid.
    int puzzleGenSeed = 0;
    int mapLevel = 0;
    /// The player reached a level during the round; the board shows it at the end.
    bool levelUp = false;
    bool levelUpGroupG = false;
    bool ignoreInputs = true;
    bool isDaily = false;

    // A new round clears the saved round of its mode. The first two get their grid from `onRestart`.
    Puzzle(Difficulty difficulty, PuzzleSourcePtr subCat, PuzzleOption& spec, int puzzleGenSeed);
    Puzzle(Difficulty difficulty, PuzzleSourceAdventurePtr subAdventure, PuzzleOption& spec, int puzzleGenSeed);
    Puzzle(PuzzleGen::Cache cache, PuzzleOption& spec, bool isDaily);
    /// Continues a saved round. A damaged one is discarded with a warning, and the result is null.
    static std::shared_ptr<Puzzle> resume(const std::string& json, PuzzleOption& spec);

    /// What `PuzzleGen::gen` needs to know of the running game.
    static PuzzleGenSettings genSettings();

    /// Makes the shared option play by another mode's rules, until the next call.
    void setSubSpec(PuzzleMode pm, bool replaceBoardTheme);

    /// The board keeps the rows it is asked for instead of filling the screen.
    bool fixedBoardDims() const;
    bool isMultiplayer() const { return spec->mode == PuzzleMode::multiplayer; }
    bool isStory() const { return spec->logicMode() == PuzzleMode::story; }
    int numWordsMax() const { return state.cache ? static_cast<int>(state.cache->solutions.size()) : 0; }
    int numWordsFound() const { return state.numWordsFound; }
    int numWordsRemaining() const { return numWordsMax() - state.numWordsFound; }
    bool isComplete() const { return state.numWordsFound >= numWordsMax(); }
    int numWordsFoundLocal() const { return score_.numWordsFoundLocal(); }
    int scoreLocal() const { return score_.scoreLocal(); }
    int scoreOther() const { return score_.scoreOther(); }
    /// Leaving now would lose something, so the menu asks first.
    bool roundInProgressSkip1() const { return !ignoreInputs && (isMultiplayer() || numWordsFoundLocal() > 0); }
    /// Of the clock's current run.
    int millisElapsed() const { return clock.elapsed(millisNow()); }
    /// The category that the statistics count the round under: a story counts under its category.
    std::string subCategoryKey() const;
    Difficulty difficultyMode() const { return difficultySpec ? difficultySpec->mode : Difficulty::beginner; }
    /// The view that shows the round from now on. The board binds itself before each start.
    void showOn(RoundView& view);

    /// Sizes the board, makes or keeps the grid, and sets the header and the hint button up.
    void onRestart(bool shuffled);
    /// The same round on a new grid.
    void onRestartShuffled();
    void onRestartShuffled(int seed);
    /// Replays what a resumed round has found and starts the clock.
    void postStart();
    /// Every frame, while the clock runs.
    void update();

    /// `wordIndex` is into the board's words, `wordIndexBeforeShuffle` into the grid's solutions. The caller shows
    /// what the find did.
    RoundMove onLocalMove(int wordIndex, int wordIndexBeforeShuffle, const std::vector<Ivec2>& points);
    /// The opponent's find, which the round hands to its view. Its cells are not trusted: the word is drawn where
    /// the grid has it.
    RoundMove onRemoteMove(int wordIndexBeforeShuffle, Ivec2 p0, Ivec2 p1);
    /// Stops the round and hands it to its owner. Does nothing once the round has ended.
    void endOfRound(bool isWin);
    /// The board plays the end and then the result.
    void showEnd(const RoundEnd& end);
    /// Credits the round's experience, and returns how much of the level bar it fills.
    float xpForResult(SlimUser& player, int wordsFound) const;
    /// A match whose last word this side found waits for the opponent's claims that were on their way, since one of
    /// them may be for the same word.
    bool awaitsSettlement() const { return phase_ == Phase::settling; }
    /// The opponent has no more claims: the match ends on the scores.
    void settle();
    /// The opponent has left the match before it was over: it ends as this side's win, whatever the scores.
    void endByOpponentQuit();
    /// The match was cut off (`opponentGone` or `connectionLost`): it ends at once, with no result for either side.
    void endCutOff(MatchEnd why);
    MatchEnd matchEnd() const { return matchEnd_; }
    /// The match ended because the opponent left it, and so reads as a win.
    bool opponentQuit() const { return matchEnd_ == MatchEnd::opponentQuit; }
    /// The match ended without a result.
    bool cutOff() const { return matchEnd_ == MatchEnd::opponentGone || matchEnd_ == MatchEnd::connectionLost; }
    /// While the opponent's finds count.
    bool takesRemoteMoves() const { return phase_ == Phase::playing || phase_ == Phase::settling; }

    /// The word that the helping finger should trace, or -1.
    int FindWordIndexForFingerHelp() const;
    /// Empties the saved round of the mode.
    void stateClear() { stateFlush({}, true); }

private:
    enum class Phase { ready, playing, settling, ended };

    Puzzle(State saved, PuzzleOption& spec);

    RoundView& view() const;
    static int millisNow();
    static int roundsPlayed(PuzzleMode mode);
    void initFromState();
    void postConstructor();
    bool isClassicTutorial() const;
    bool isTimed() const;

    // Set-up (PuzzleSetup.cpp).
    bool prepareGrid();
    bool genCache(int side);
    void reportStart() const;
    void setUpHeader();
    void replaySavedRound();

    // Play (PuzzlePlay.cpp).
    void updateBoardTimers(int millis);
    RoundProgress progress() const;
    void onAllWordsFound();
    /// The side that set the match up, which keeps a word that both sides claimed.
    RoundScore::Side matchHost() const;
    std::uint32_t xpForWordsFound(int count) const;

    // Hints (PuzzleHints.cpp).
    void bindHints();
    void bindDailyHints();
    void showClock(bool yes);
    void offerHint(bool enabled, int cost, void (Puzzle::*handler)());
    std::optional<int> nextHintedWord(bool skipWrongPaths) const;
    void revealLetter(int wordIndex, int lettersGiven);
    void extendHintLine(int wordIndex);
    void hintClicked();
    void HintClickedForChallenge();
    void HintClickedForMosaic();
    void hintClickedForDailyAndMp();
    void hintClickedForAdventure() { hintClickedForDailyAndMp(); }
    void hintClickedForMarathonDaily();
    void useHint();
    void useHintForMosaic();
    void useHintDailyAndMp() { payForHint("game_hint"); }
    void payForHint(std::string_view reason);

    // The saved round.
    void stateFlush(const std::string& json, bool forced);
    void stateSave();
    void stateSaveHint(int wordIndex);
    void stateSaveWord(int wordIndex, const std::vector<Ivec2>& points, bool count);

    RoundView* view_ = nullptr;
    RoundScore score_;
    Phase phase_ = Phase::ready;
    MatchEnd matchEnd_ = MatchEnd::played;
    /// When the round began to wait for the opponent's last claims.
    int settlingSince_ = 0;
    /// What the hint button shows, and so what the next hint takes.
    int hintCost_ = 0;
};
