// From the push of the board to the start of play.
#include <stdexcept>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/BLOB.h"
#include "core/util/Util.h"
#include "puzzle/I18n.h"
#include "puzzle/Logic.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleScreens.h"
#include "puzzle/rules/round/BoardSides.h"
#include "services/social/FacebookUtil.h"

namespace {

/// A copy of `chosen` that holds the words of the mixed category. The shared content stays as it is.
PuzzleSourcePtr withMixedWords(const PuzzleSourcePtr& chosen, const PuzzleSourcePtr& mixed) {
    // With no chosen category there is nothing to copy. With no mixed one the result is null, and
    // `genCache` then makes no grid unless the round has an adventure source.
    if (!chosen || !mixed) return mixed;
    auto copy = std::make_shared<PuzzleSource>(*chosen);
    copy->words = mixed->words;
    copy->type = mixed->type;
    return copy;
}

}  // namespace

void Puzzle::showOn(RoundView& view) {
    view_ = &view;
}

RoundView& Puzzle::view() const {
    // Each use of the view goes through this check, so `showOn` must come before `onRestart`.
    if (!view_) throw std::logic_error("a round is played before a board shows it");
    return *view_;
}

void Puzzle::setSubSpec(PuzzleMode pm, bool replaceBoardTheme) {
    PuzzleOption* sub = MonoBehave::hierarchy().logic->puzzleSpecByMode(pm);
    // An unknown mode leaves the option as it was. Otherwise the change is made to the shared
    // option and so outlasts this round.
    if (!sub) return;
    spec->subSpec = sub;
    spec->logic = sub->logic;
    if (replaceBoardTheme) spec->themeForBoard = sub->theme;
    postConstructor();
}

void Puzzle::onRestartShuffled() {
    onRestartShuffled(BLOB::randomSeed());
}

void Puzzle::onRestartShuffled(int seed) {
    // Stored before the restart, since `genCache` reads it. Dropping the grid below is what makes
    // `prepareGrid` generate a new one in the modes that would keep theirs.
    puzzleGenSeed = seed;
    state.cache = nullptr;
    // The round after a tutorial is an ordinary one.
    postConstructor();
    onRestart(true);
}

// Brings the round back to `ready`, settles the grid, then dresses the board and goes on to
// `postStart`, at once or from the level card. The score starts empty even for a resumed round,
// because the replay claims its words again.
void Puzzle::onRestart(bool shuffled) {
    phase_ = Phase::ready;
    ignoreInputs = true;
    score_ = {};
    view().showProgress({.total = numWordsMax(), .match = isMultiplayer()});
    // On failure the round stays in `ready` with input ignored, and the clock never starts.
    if (!prepareGrid()) {
        view().stopRound();
        PuzzleScreens::leaveWithoutGrid(*this);
        return;
    }
    if (shuffled) state.numWordsFound = state.numWordListed = 0;
    reportStart();

    view().showGrid(state.cache);
    // Shown a second time because the number of words may have changed with the grid.
    view().showProgress({.total = numWordsMax(), .match = isMultiplayer()});
    // Has to come before `bindHints`, which overrides parts of it for some modes.
    setUpHeader();
    bindHints();
    updateBoardTimers(0);
    MonoBehave::main().onPuzzleStart(*this);

    if (spec->showBoardInfoPopup) {
        PuzzleScreens::showBoardInfo(*this, guard([this] { postStart(); }));
    } else {
        postStart();
    }
}

// Reveal, zen and adventure generate a grid at each start, even if the round holds one. The other
// modes keep the grid they have, as a resumed round needs, and generate one when there is none.
bool Puzzle::prepareGrid() {
    const int played = roundsPlayed(spec->mode);
    switch (spec->mode) {
        case PuzzleMode::reveal:
            // Replaces the seed given to the round, so each start of this mode draws its own.
            puzzleGenSeed = BLOB::randomSeed();
            subCat = withMixedWords(subCat, MonoBehave::main().i18n->now->mixSubCat);
            return genCache(revealSide(played, Util::isTablet()));
        case PuzzleMode::zen: return genCache(zenSide(played, Util::isTablet()));
        case PuzzleMode::adventure: return genCache(PuzzleScreens::adventureSide(played));
        default: break;
    }
    if (!state.cache) {
        const bool remoteBoardSize = FirebaseAbTest::current().checkRemoteBoardSize;
        return genCache(difficultySpec->roundSide(spec->mode, Util::isTablet(), remoteBoardSize));
    }
    const bool forced =
        isClassicTutorial() && MonoBehave::main().i18n->CanPlayCustomTutorial(MonoBehave::main().me->lang());
    view().sizeBoard(*this, state.cache->dims, forced);
    return true;
}

bool Puzzle::genCache(int side) {
    // Nothing of the last grid carries over: not its finds, its hints or its time.
    state = {};
    clock = {};
    // The old state is gone by now, so a failure here or in the generator leaves no grid, and
    // `postStart` and `endOfRound` then do nothing.
    if (!subCat && !subAdventure) return false;

    // The view has the last word on the size: a square is asked for, and the grid is generated for
    // the dimensions that come back.
    const Ivec2 dims = view().sizeBoard(*this, Ivec2(side), false);
    std::optional<PuzzleGen::Cache> grid =
        PuzzleGen::gen(false, puzzleGenSeed, subAdventure ? subAdventure->nameCaps : subCat->type,
                       MonoBehave::main().i18n->now->alphabet(), subAdventure ? subAdventure->words : subCat->words,
                       dims, spec->mode, PuzzleGen::kTries, true, genSettings());
    if (!grid) return false;
    // Drawn while the grid is still local, so that the state receives it with its bonuses.
    if (isMultiplayer()) RoundScore::drawMatchBonuses(*grid);
    // A resumed round takes its difficulty from here.
    grid->difficulty = difficultySpec->mode;
    state = State(std::move(*grid));
    return true;
}

void Puzzle::reportStart() const {
    const Main& main = MonoBehave::main();
    if (!Util::hasNet() || !main.fu) return;
    // These two modes report the map level in place of the difficulty.
    const bool byLevel = spec->mode == PuzzleMode::challange || spec->mode == PuzzleMode::arcade;
    main.fu->sendGameStart(nameOf(spec->mode), main.me->lang(),
                           byLevel ? std::to_string(mapLevel) : nameOf(difficultySpec->mode));
}

void Puzzle::setUpHeader() {
    const bool bare =
        spec->mode == PuzzleMode::challange || spec->mode == PuzzleMode::mosaic || spec->mode == PuzzleMode::reveal;
    // Three conditions must hold: the mode is not a bare one, its option has a timer, and the
    // stored choice is on.
    view().showTimer(!bare && spec->showTimer && Prefs::showBoardTimer());
    view().showProgressLabel(!bare);
    view().showCoins(spec->showCoins);
}

void Puzzle::postStart() {
    // The level card may call back late or twice; once play has begun, or without a grid, the call
    // does nothing.
    if (phase_ != Phase::ready || !state.cache) return;
    if (isClassicTutorial()) {
        PuzzleScreens::startClassicTutorial();
    } else if (tutorialEnabledForTurn) {
        PuzzleScreens::startModeTutorial();
    }
    // Must precede the clock's start, which takes the number of local finds, and that number comes
    // from the claims replayed here.
    replaySavedRound();

    clock.start(millisNow(), *spec->logic, numWordsFoundLocal());
    phase_ = Phase::playing;
    ignoreInputs = false;
    view().runRound(true);
    // The lobby took a resumed round out of the store.
    if (state.numWordsFound > 0 || state.numHintsUsed > 0) stateSave();
    if (isTimed() || isMultiplayer()) view().clockStarted();
    // Draws the time now instead of at the next frame.
    update();
}

void Puzzle::replaySavedRound() {
    for (int i = 0; i < state.numWordsFound; ++i) {
        // `at` throws if the saved total exceeds the list of finds.
        const ContinuationWord& find = state.wordsFound.at(static_cast<std::size_t>(i));
        const PuzzleGen::Item& word = view().wordItem(find.idx);
        // Empty points mean the opponent only in a match. In a solo round such a find is credited
        // to the player, and in both cases it is drawn at the word's own cells.
        const bool byOpponent = isMultiplayer() && find.points.empty();
        score_.claim(byOpponent ? RoundScore::Side::other : RoundScore::Side::local, find.idx, word.score());
        view().showSavedFind(find.idx, find.points.empty() ? word.points : find.points);
    }
    view().savedFindsShown();
    view().showProgress(progress());
}
