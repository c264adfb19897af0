// What the screen makes of the round being played. The round tells what happened; its view decides how to show it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/values/Ivec2.h"
#include "puzzle/rules/PuzzleGen.h"
#include "puzzle/rules/round/RoundScore.h"

class Puzzle;

/// The words found of the round, and in a match both sides' scores.
struct RoundProgress {
    int found = 0;
    int total = 0;
    bool match = false;
    int scoreLocal = 0;
    int scoreOther = 0;
};

/// What a find did to the round.
struct RoundMove {
    RoundScore::Claim claim = RoundScore::Claim::repeated;
    /// What the find scored for its side; nothing when it does not count.
    int points = 0;
    /// What the find added to the clock.
    int millisBonus = 0;
    RoundProgress progress;
    /// The round is over, or waits only for the opponent's last claims.
    bool ended = false;

    /// The find changed the round: it was nobody's, or it moved over to this side.
    bool counts() const { return claim == RoundScore::Claim::first || claim == RoundScore::Claim::taken; }
};

/// What the board shows of the end of a round.
struct RoundEnd {
    bool win = false;
    /// False for a match that was cut off: no counter moves, and it sounds neither as a win nor as a loss.
    bool counts = true;
    int millisElapsed = 0;
    int rewardCoins = 0;
    /// How much of the level bar the round fills for each side.
    float dxp0 = 0;
    float dxp1 = 0;
};

class RoundView {
public:
    virtual ~RoundView() = default;

    // The grid and its words. A word index is into the word list, which can be in another order than the grid's.
    /// Sizes the board for a grid of about `dims`, and returns what it takes. A forced size is kept as it is.
    virtual Ivec2 sizeBoard(const Puzzle& round, Ivec2 dims, bool forced) = 0;
    /// Builds the words, their list and the cells of a new grid, and clears what the last one left.
    virtual void showGrid(std::shared_ptr<PuzzleGen::Cache> cache) = 0;
    /// Stops what the board runs on its own, when the round cannot start.
    virtual void stopRound() = 0;
    virtual int wordCount() const = 0;
    virtual PuzzleGen::Item& wordItem(int wordIndex) const = 0;
    /// The list's place of the grid's solution `indexBeforeShuffle`.
    virtual std::optional<int> wordIndexOf(int indexBeforeShuffle) const = 0;
    /// The word shows as found; with `wrongPaths`, also a mosaic word traced where it does not lie.
    virtual bool wordShowsFound(int wordIndex, bool wrongPaths) const = 0;
    /// The word of a one-word round, while it can still take a hint; else nothing.
    virtual std::optional<int> hintableSingleWord() const = 0;

    // The header and the hint button.
    virtual void showTimer(bool yes) = 0;
    virtual void showProgressLabel(bool yes) = 0;
    virtual void showCoins(bool yes) = 0;
    virtual void coinsChanged() = 0;
    virtual void showProgress(const RoundProgress& progress) = 0;
    virtual void showClock(int millisElapsed, int millisMax, bool isStopwatch) = 0;
    /// How long before the end of a countdown the warning plays, and the warning itself.
    virtual int clockWarningMillis() const = 0;
    virtual void clockWarning() = 0;
    virtual void clockStarted() = 0;
    /// The view calls the round's `update` each frame while it runs.
    virtual void runRound(bool yes) = 0;
    /// `use` runs on a tap of the hint button.
    virtual void offerHint(bool enabled, int cost, std::function<void()> use) = 0;
    virtual void hintCostChanged(int cost) = 0;

    // Finds and hints.
    /// A find of a resumed round, where the player traced it.
    virtual void showSavedFind(int wordIndex, const std::vector<Ivec2>& points) = 0;
    /// The saved finds are all shown: the hints of the rest follow.
    virtual void savedFindsShown() = 0;
    virtual void showOpponentFind(int wordIndex, const RoundMove& move) = 0;
    /// Shows letter `at` of the word, which the round has raised the hints of.
    virtual void showLetterHint(int wordIndex, int at) = 0;
    virtual void showLineHint(int wordIndex) = 0;
    virtual void showMosaicHint(int wordIndex) = 0;
    /// Plays the effects of the end, then the result. `delay` is how long after now they begin.
    virtual void showEnd(const RoundEnd& end, float delay) = 0;
};
