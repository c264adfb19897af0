// Which hint each mode offers, what it shows and how it is paid.
#include <algorithm>

#include "backend/DBParse.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/Util.h"
#include "puzzle/Puzzle.h"
#include "services/Analytics.h"

namespace {

/// Remote configuration may send any number; a hint never pays out.
int price(int configured) {
    // A configured -5 becomes 0, which also keeps the unsigned cast in `payForHint` from turning
    // it into a huge price.
    return std::max(0, configured);
}

}  // namespace

// Runs after `setUpHeader` in `onRestart`, so what it shows or hides here overrides the header's
// choice: adventure takes away the progress label that the header has just shown.
void Puzzle::bindHints() {
    const FirebaseAbTest& ab = FirebaseAbTest::current();
    const bool dailyKind = isDaily || isMultiplayer() || spec->mode == PuzzleMode::reveal;
    // With the flag off, these rounds fall through to the switch and get the hint of their own
    // mode.
    if (dailyKind && ab.checkNewHintSystem) return bindDailyHints();

    switch (spec->mode) {
        case PuzzleMode::challange:
            return offerHint(spec->showCoins, difficultySpec->challangeHintCostInCoins,
                             &Puzzle::HintClickedForChallenge);
        case PuzzleMode::arcade: {
            // An arcade level takes the timer and coin flags of the mode it borrows its rules
            // from, and its own when none is set.
            const PuzzleOption& rules = spec->subSpec ? *spec->subSpec : *spec;
            showClock(rules.showTimer);
            view().showCoins(rules.showCoins);
            return view().offerHint(false, 0, {});
        }
        case PuzzleMode::adventure:
            showClock(false);
            view().showCoins(true);
            view().showProgressLabel(false);
            return offerHint(true, ab.costForHintSystem, &Puzzle::hintClickedForAdventure);
        case PuzzleMode::mosaic:
            return offerHint(spec->showCoins, ab.mosaicHintInitialCost(), &Puzzle::HintClickedForMosaic);
        default: return offerHint(spec->showCoins, difficultySpec->challangeHintCostInCoins, &Puzzle::hintClicked);
    }
}

void Puzzle::bindDailyHints() {
    const int cost = FirebaseAbTest::current().costForHintSystem;
    view().showCoins(spec->showCoinsForDaily || isMultiplayer());
    view().showProgressLabel(false);
    showClock(spec->showTimerForDaily);
    // A marathon gets here only as a daily. Its word to hint comes from the view instead of the
    // search in `nextHintedWord`.
    if (spec->mode == PuzzleMode::marathon) {
        offerHint(true, cost, &Puzzle::hintClickedForMarathonDaily);
    } else {
        offerHint(spec->showCoinsForDaily || isMultiplayer(), cost, &Puzzle::hintClickedForDailyAndMp);
    }
}

// Stores the choice besides showing it. `setUpHeader` reads the stored value, so a call here also
// bears on the header of a later round.
void Puzzle::showClock(bool yes) {
    Prefs::showBoardTimer(yes);
    view().showTimer(yes);
}

void Puzzle::offerHint(bool enabled, int cost, void (Puzzle::*handler)()) {
    // The clamped price is kept before it is shown, so that the button and `payForHint` use the
    // same number.
    hintCost_ = price(cost);
    view().offerHint(enabled, hintCost_, guard([this, handler] {
                         // A tap before the clock starts, while a match settles or after the end
                         // does nothing and costs nothing.
                         if (phase_ == Phase::playing) (this->*handler)();
                     }));
}

// Searches from the saved hint position and passes over words that show as found or have all their
// letters hinted: a word of 4 letters with `numHints` 4 is skipped. With no word left the handlers
// return before they charge.
std::optional<int> Puzzle::nextHintedWord(bool skipWrongPaths) const {
    for (int i = state.hintWordIndex; i < view().wordCount(); ++i) {
        const PuzzleGen::Item& word = view().wordItem(i);
        if (!view().wordShowsFound(i, skipWrongPaths) && word.numHints < word.length()) return i;
    }
    return std::nullopt;
}

int Puzzle::FindWordIndexForFingerHelp() const {
    return nextHintedWord(true).value_or(-1);
}

// `numHints` doubles as the index of the next letter. From 0 with no letters given, it reveals
// letter 0 and becomes 1. In a mosaic one letter is given, so the first hint reveals letter 1 and
// leaves 2, the next reveals letter 2.
void Puzzle::revealLetter(int wordIndex, int lettersGiven) {
    PuzzleGen::Item& word = view().wordItem(wordIndex);
    const int letter = std::max(word.numHints, lettersGiven);
    word.numHints = letter + 1;
    view().showLetterHint(wordIndex, letter);
}

void Puzzle::extendHintLine(int wordIndex) {
    ++view().wordItem(wordIndex).numHints;
    view().showLineHint(wordIndex);
}

void Puzzle::hintClicked() {
    Util::debug("hintclicked");
    const std::optional<int> word = nextHintedWord(false);
    if (!word) return;
    revealLetter(*word, 0);
    stateSaveHint(*word);
    useHint();
}

void Puzzle::HintClickedForChallenge() {
    const std::optional<int> word = nextHintedWord(false);
    if (!word) return;
    revealLetter(*word, 0);
    view().showLineHint(*word);
    stateSaveHint(*word);
    useHint();
}

void Puzzle::HintClickedForMosaic() {
    const std::optional<int> word = nextHintedWord(true);
    if (!word) return;
    revealLetter(*word, 1);  // Every mosaic word shows its first letter from the start.
    view().showMosaicHint(*word);
    stateSaveHint(*word);
    useHintForMosaic();
}

void Puzzle::hintClickedForDailyAndMp() {
    const std::optional<int> word = nextHintedWord(false);
    if (!word) return;
    extendHintLine(*word);
    useHintDailyAndMp();
}

void Puzzle::hintClickedForMarathonDaily() {
    const std::optional<int> word = view().hintableSingleWord();
    if (!word) return;
    extendHintLine(*word);
    useHint();
}

// The coin report reads the balance after the payment, and `hintCost_` must still be the price
// just paid.
void Puzzle::useHint() {
    payForHint("hint");
    const Main& main = MonoBehave::main();
    main.db->coinStatuToAnalytic(main.me->lang(), main.me->numCoins(), hintCost_, "Hint");
}

// The price rises after both reports and the payment have used the old one. Starting at 10 with an
// increment of 5, the hints cost 10, 15 and 20. `bindHints` goes back to the initial price at the
// next start.
void Puzzle::useHintForMosaic() {
    Analytics::MosaicHintUsed(hintCost_);
    useHint();
    hintCost_ = price(hintCost_ + FirebaseAbTest::current().mosaicHintIncrementalCost());
    view().hintCostChanged(hintCost_);
}

void Puzzle::payForHint(std::string_view reason) {
    FatUser& me = *MonoBehave::main().me;
    me.useCoins(static_cast<std::uint32_t>(hintCost_), reason, nameOf(spec->mode));
    view().coinsChanged();
    ++me.stats2.numHintsUsed;
    ++me.stats2.byCurrentLanguage().find(spec->mode).numHintsUsed;
    // Both counters are raised first, so that the achievement check sees this hint.
    me.checkAchievementsByCategory(Milestone::Category::useHintGameType);
    Analytics::hint(me.stats2.numHintsUsed, 1);
}
