/*
 * Sets up a round from a new choice of category, a generated board or a saved state, and keeps its
 * saved text current as words and hints come in. Each constructor runs `postConstructor`, which
 * derives the tutorial flag and the list position from the option and from members set before it.
 * The saved text lives with the mode's option, behind `datPersistent`; `resume` checks such a text
 * against the current language and rules before it becomes a round.
 */
#include "puzzle/Puzzle.h"

#include <algorithm>

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Util.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "puzzle/I18n.h"

namespace {

/// Whether the words that a saved round names still exist, and can be played by the option's rules.
void checkResumable(const PuzzleGen::Cache& cache, const PuzzleOption& spec) {
    if (cache.mode != spec.mode) throw ContentError("it belongs to another mode");
    // The lookup uses the current language, so one must be loaded, and a category that it does not
    // have makes the round unusable.
    const PuzzleSourcePtr source = MonoBehave::main().i18n->now->subCatByTypeOrTitle(cache.subCatType);
    const bool isStory = spec.mode == PuzzleMode::story;
    if (!source || (isStory && !source->asStory())) throw ContentError("its category is unknown");
    for (const PuzzleGen::Item& item : cache.solutions) {
        if (isStory && std::find(source->words.begin(), source->words.end(), item.word) == source->words.end()) {
            throw ContentError("a word is not in its story");
        }
        // With bending a word needs one point per unit of its length, otherwise just its two ends:
        // for a length of 5 that means 5 points or 2.
        if (std::ssize(item.points) != (spec.logic->allowBending ? item.length() : 2)) {
            throw ContentError("a word lies in a way that the mode does not allow");
        }
    }
}

/// The lines that hints drew went with the board they were drawn on.
void forgetHintLines(PuzzleGen::Cache& cache) {
    for (PuzzleGen::Item& item : cache.solutions) {
        item.wordDrawLine = false;
        item.wordLineIndex = -1;
        item.wordLineList.clear();
    }
}

}  // namespace

Puzzle::Puzzle(Difficulty difficulty, PuzzleSourcePtr subCat, PuzzleOption& spec, int puzzleGenSeed)
    : difficultySpec(MonoBehave::main().specByDifficulty(difficulty)),
      spec(&spec),
      subCat(std::move(subCat)),
      puzzleGenSeed(puzzleGenSeed) {
    stateClear();
    postConstructor();
}

Puzzle::Puzzle(Difficulty difficulty, PuzzleSourceAdventurePtr subAdventure, PuzzleOption& spec, int puzzleGenSeed)
    : Puzzle(difficulty, PuzzleSourcePtr(), spec, puzzleGenSeed) {
    // Set only after the delegated constructor has finished, so `postConstructor` runs without it
    // and must not depend on it.
    this->subAdventure = std::move(subAdventure);
}

Puzzle::Puzzle(PuzzleGen::Cache cache, PuzzleOption& spec, bool isDaily)
    : state(std::move(cache)), spec(&spec), isDaily(isDaily) {
    // `initFromState` reads `state.cache` next, so `stateClear` has to leave the cache in place.
    stateClear();
    initFromState();
    postConstructor();
}

// Leaves out the `stateClear` of the other constructors, because the progress in `saved` is to be
// continued.
Puzzle::Puzzle(State saved, PuzzleOption& spec) : state(std::move(saved)), spec(&spec) {
    initFromState();
    postConstructor();
}

std::shared_ptr<Puzzle> Puzzle::resume(const std::string& json, PuzzleOption& spec) {
    try {
        State saved = State::fromJson(json);
        // Must come before construction, which takes the category and the words as given.
        checkResumable(*saved.cache, spec);
        forgetHintLines(*saved.cache);
        return std::shared_ptr<Puzzle>(new Puzzle(std::move(saved), spec));
    } catch (const ContentError& error) {
        Util::warn("discarding the saved {0} round: {1}", spec.key, error.what());
        // Drops the rejected text, so that the same round is not tried again at the next start.
        spec.datPersistent("");
        return nullptr;
    }
}

void Puzzle::initFromState() {
    difficultySpec = MonoBehave::main().specByDifficulty(state.cache->difficulty);
    subCat = MonoBehave::main().i18n->now->subCatByTypeOrTitle(state.cache->subCatType);
    puzzleGenSeed = state.cache->seed;
    // Time already spent is carried into the new clock as a negative penalty: 42000 ms elapsed
    // gives -42000.
    clock.millisPenalty = -state.millisElapsed;
}

void Puzzle::postConstructor() {
    tutorialEnabledForTurn = spec->tutorialEnabled() || isClassicTutorial();
    const bool listAlwaysOnTop =
        isStory() || fixedBoardDims() || spec->mode == PuzzleMode::reveal || spec->mode == PuzzleMode::adventure;
    if (spec->logicMode() == PuzzleMode::marathon) {
        wordListPosition = WordListPosition::single;
    } else {
        // The list goes to the left only on a tablet, and only when nothing above ties it to the
        // top.
        wordListPosition = listAlwaysOnTop || !Util::isTablet() ? WordListPosition::top : WordListPosition::left;
    }
}

PuzzleGenSettings Puzzle::genSettings() {
    return {.remoteBoardSize = FirebaseAbTest::current().checkRemoteBoardSize,
            .zenPlayed = roundsPlayed(PuzzleMode::zen)};
}

int Puzzle::millisNow() {
    return RoundClock::toMillis(engine::platform().clock().time());
}

// Counts rounds in the current language only, so the number changes with a language switch.
int Puzzle::roundsPlayed(PuzzleMode mode) {
    return static_cast<int>(MonoBehave::main().me->stats2.byCurrentLanguage().find(mode).numPlayed);
}

bool Puzzle::fixedBoardDims() const {
    // Zen and reveal are exempt only from the progress rule; a daily or multiplayer round has
    // fixed dimensions in these modes too.
    const bool followsScreen = spec->mode == PuzzleMode::zen || spec->mode == PuzzleMode::reveal;
    return isDaily || isMultiplayer() || (spec->metaMode == PuzzleMetaMode::progress && !followsScreen);
}

bool Puzzle::isClassicTutorial() const {
    return spec->mode == PuzzleMode::classic && !MonoBehave::main().me->isClassicTutorialCompleted();
}

bool Puzzle::isTimed() const {
    // An arcade level that borrows a timed mode's countdown can be lost on it too.
    return (spec->subSpec ? spec->subSpec : spec)->metaMode == PuzzleMetaMode::timer;
}

void Puzzle::stateFlush(const std::string& json, bool forced) {
    // Tested first, so a tutorial turn wipes the saved text even when `forced` is set. Otherwise
    // `forced` overrides both the exclusion of daily rounds and the mode's `recoverGame`.
    if (tutorialEnabledForTurn) {
        spec->datPersistent("");
    } else if (forced || (!isDaily && spec->recoverGame)) {
        spec->datPersistent(json);
    }
}

void Puzzle::stateSave() {
    // A negative value would come back from `initFromState` as a positive penalty.
    state.millisElapsed = std::max(0, millisElapsed());
    if (isComplete()) {
        stateClear();
    } else {
        stateFlush(state.toJson(), false);
    }
}

void Puzzle::stateSaveHint(int wordIndex) {
    state.hintWordIndex = wordIndex;
    // Every call counts as a hint used, even for the same word. Both members are set before the
    // save so that the text includes them.
    ++state.numHintsUsed;
    stateSave();
}

void Puzzle::stateSaveWord(int wordIndex, const std::vector<Ivec2>& points, bool count) {
    if (isComplete()) return;
    // `numWordsFound` is also the index of the slot to fill: with 3 words found the next goes into
    // slot 3, and counting it makes 4. When `count` is false the number stays, so the next call
    // writes the same slot. The check above keeps a complete round from indexing further.
    state.wordsFound[static_cast<std::size_t>(state.numWordsFound)].fill(wordIndex, points);
    if (count) ++state.numWordsFound;
    stateSave();
}

std::string Puzzle::subCategoryKey() const {
    // Adventure rounds are built with a null `subCat`, so their key comes from `subAdventure`;
    // with neither set the key is empty.
    if (spec->mode == PuzzleMode::adventure && subAdventure) return subAdventure->nameCaps;
    return subCat ? subCat->categoryType() : std::string();
}
