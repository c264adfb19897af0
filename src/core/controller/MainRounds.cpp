// The controller's round hooks: they turn the start and the end of a round into statistics, saves and reports.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "backend/DBParse.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleScreens.h"
#include "services/Analytics.h"

namespace {

/// The game count at which a finished round is reported as the player's first.
constexpr std::uint32_t kFirstGameCount = 2;

bool isClassicTutorial(const Puzzle& p, const FatUser& player) {
    return p.spec->mode == PuzzleMode::classic && !player.isClassicTutorialCompleted();
}

Stats2::Round statisticsOf(const Puzzle& p, int numWords, bool isWin, int millis) {
    const PuzzleOption& option = *p.spec;
    return {.mode = option.mode,
            .subCategory = p.subCategoryKey(),
            .difficulty = p.difficultyMode(),
            .counted = {option.hasStatByLanguage, option.hasStatByGameType, option.hasStatBySubCategory,
                        option.hasStatByDifficulty},
            .numWords = static_cast<std::uint32_t>(std::max(numWords, 0)),
            .millis = static_cast<std::uint32_t>(std::max(millis, 0)),
            .isWin = isWin,
            .isDaily = p.isDaily};
}

engine::Json reportOf(const Puzzle& p, int numWords, int score) {
    const PuzzleMode mode = p.spec->mode;
    return {{"numHints", p.state.numHintsUsed},
            {"mapLevel", p.mapLevel},
            {"language", Ext::languageCode()},
            {"category", p.subCategoryKey()},
            {"difficulty", nameOf(p.difficultyMode())},
            {"score", score},
            {"duration", std::to_string(p.millisElapsed())},
            {"wordsFound", numWords},
            {"isDaily", p.isDaily},
            {"gameTypeMeta", nameOf(p.spec->metaMode)},
            {"gameType", mode == PuzzleMode::challange ? "inspect" : nameOf(mode)}};
}

}  // namespace

void Main::onPuzzleStart(const Puzzle& p) {
    if (!isClassicTutorial(p, *me)) Analytics::begPuzzle(p);
}

void Main::onPuzzleEnd(const Puzzle& p, int numWords, int score, bool isWin, int millisElapsed) {
    Stats2::countRound(me->stats2.byCurrentLanguage(), statisticsOf(p, numWords, isWin, millisElapsed));
    // The record keeps the match counters apart for the opponent's eyes, and uploads them with the rest.
    if (p.spec->mode == PuzzleMode::multiplayer) me->syncMultiplayerWins();
    me->checkAchievements();
    me->toPrefs();
    db->gameResultToAnalytic(reportOf(p, numWords, score));

    if (isClassicTutorial(p, *me)) return;
    Analytics::evGameComplete(p, score, millisElapsed, isWin);
    if (me->gameCount() == kFirstGameCount) Analytics::evFirstGameComplete();
}

RoundEnd Main::bookRound(Puzzle& round, const RoundOutcome& result) {
    // A match that was cut off counts for neither side, so that the two devices never book opposite results.
    if (!result.counts) return {.counts = false, .millisElapsed = result.millisElapsed};
    const int foundLocal = round.numWordsFoundLocal();
    onPuzzleEnd(round, foundLocal, round.scoreLocal(), result.isWin, result.millisElapsed);
    // Layout group G's game level counts booked rounds, so it moves here and nowhere else.
    me->increasePlayedGameCount();
    const PuzzleGen::Cache& grid = *round.state.cache;
    RoundEnd end{.win = result.isWin, .millisElapsed = result.millisElapsed, .rewardCoins = grid.coinReward};
    if (const int coins = RoundScore::coinsForRound(grid, result.isWin); coins > 0) {
        me->addCoins(static_cast<std::uint32_t>(coins), "endofgame", nameOf(grid.mode));
        syncCoinDisplay();
    }
    end.dxp0 = round.xpForResult(*me, foundLocal);
    SlimUser* opponent = round.isMultiplayer() ? PuzzleScreens::opponent() : nullptr;
    if (opponent) end.dxp1 = round.xpForResult(*opponent, round.numWordsFound() - foundLocal);
    // After the credits, so that the cloud has them.
    saveToCloud();
    return end;
}

std::function<void(Puzzle&, const RoundOutcome&)> Main::roundOwner(std::function<void(const RoundOutcome&)> next) {
    return [next = std::move(next)](Puzzle& round, const RoundOutcome& result) mutable {
        round.showEnd(MonoBehave::main().bookRound(round, result));
        if (const auto then = std::exchange(next, nullptr)) then(result);
    };
}

void Main::saveToCloud() {
    if (!db || me->facebookId().empty()) return;
    // Two uploads at once could land in either order, and leave the older record in the cloud.
    if (cloudSaving_) {
        cloudSaveAgain_ = true;
        return;
    }
    cloudSaving_ = true;
    me->syncEpoch();
    db->setPrefs(*this, me->toPrefs(), [this](bool pass) {
        Util::logPassFail("set prefs at the end of game: ", pass);
        cloudSaving_ = false;
        if (std::exchange(cloudSaveAgain_, false)) saveToCloud();
    });
}

DifficultySpec* Main::specByDifficulty(Difficulty difficulty) {
    const auto found = std::ranges::find(difficultySpecs, difficulty, &DifficultySpec::mode);
    return found == difficultySpecs.end() ? nullptr : &*found;
}
