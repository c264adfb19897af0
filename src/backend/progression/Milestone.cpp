/*
 * Measures achievements against the player's record, pays for those that are reached and ties
 * stored progress to the definitions. categoryFn() turns a category into a function that reads one
 * figure, and validate() puts it in the definition. bind() has to come first, because a milestone
 * without its definition neither measures nor completes. After that operate() drives it: measure()
 * refreshes the value, and reward and toast follow only if that very call reaches the aim.
 */
#include "backend/progression/Milestone.h"

#include <algorithm>
#include <array>

#include "backend/progression/Milestones.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"

namespace {

using Counter = Stats2::Counter Stats2::Slot::*;

constexpr std::array kModesOfTheTutorialBadge{PuzzleMode::story, PuzzleMode::freeDraw, PuzzleMode::marathon,
                                              PuzzleMode::blitz};

// The language is looked up when the measure is called, not when it is made, so one definition
// keeps working after the player changes language.
Milestone::Measure ofLanguage(Counter counter) {
    return [counter](FatUser& player) { return (player.stats2.byCurrentLanguage().*counter).get(); };
}

Milestone::Measure ofMode(Counter counter, PuzzleMode mode) {
    return [counter, mode](FatUser& player) { return (player.stats2.byCurrentLanguage().find(mode).*counter).get(); };
}

bool tutorialCompleted(PuzzleMode mode) {
    return Prefs::tutorialCompleted(nameOf(mode));
}

std::uint32_t classicCategoriesPlayed(FatUser& player) {
    const auto& categories = player.stats2.byCurrentLanguage().find(PuzzleMode::classic).list;
    return static_cast<std::uint32_t>(
        std::ranges::count_if(categories, [](const Stats2::Slot& category) { return category.numPlayed > 0; }));
}

}  // namespace

void Milestone::Operator::validate() {
    if (!fun) fun = categoryFn(category, gameType);
}

const std::vector<Milestone::Operator>& Milestone::populateByPanel() {
    static const Milestones con;
    return con.items;
}

Milestone::Measure Milestone::categoryFn(Category category, PuzzleMode mode) {
    using Slot = Stats2::Slot;
    switch (category) {
        case Category::played: return ofLanguage(&Slot::numPlayed);
        case Category::playedGameType:
        case Category::reachMapLevelType: return ofMode(&Slot::numPlayed, mode);
        case Category::useHint: return ofLanguage(&Slot::numHintsUsed);
        case Category::useHintGameType: return ofMode(&Slot::numHintsUsed, mode);
        case Category::reachLevel: return [](FatUser& player) { return player.level(); };
        case Category::connectFacebook: return [](FatUser& player) { return player.stats2.connectedFacebook; };
        case Category::completeTutorialType: return [mode](FatUser&) { return tutorialCompleted(mode); };
        case Category::completeTutorial:
            return [](FatUser&) { return std::ranges::all_of(kModesOfTheTutorialBadge, tutorialCompleted); };
        case Category::friendsInvited: return [](FatUser& player) { return player.stats2.numFriendsInvited; };
        case Category::videosWatched: return [](FatUser& player) { return player.stats2.numVideosWatched; };
        case Category::rankUnder: return ofLanguage(&Slot::bestDailyRank);
        case Category::difficultyModeCount:
            return [](FatUser& player) { return player.stats2.byCurrentLanguage().numDifficultyModes(); };
        case Category::categoryModeCount: return classicCategoriesPlayed;
        case Category::bestTime: return ofLanguage(&Slot::bestTimeMillis);
        case Category::bestTimeCount: return ofLanguage(&Slot::bestTimeBeatCount);
        case Category::wordsFound: return ofLanguage(&Slot::numWordsFound);
        case Category::wordsFoundGameType: return ofMode(&Slot::numWordsFound, mode);
        // These get an empty function, which makes measure() return false before it reads
        // anything.
        case Category::completeDailyQuestType:
        case Category::completeDailyQuest: break;
    }
    return {};
}

void Milestone::bind(std::vector<Milestone>& stored, const std::vector<Operator>& definitions) {
    std::vector<Milestone> bound;
    // Once only, or a damaged record that repeats a key would be paid twice.
    const auto keep = [&bound](const Operator& definition, std::uint32_t now) {
        if (std::ranges::find(bound, definition.key, &Milestone::key) != bound.end()) return;
        // The milestone keeps a pointer into the definitions, so that vector must outlive it and
        // must not reallocate.
        bound.push_back({.now = now, .key = {}, .mop = &definition});
        bound.back().initWithMop();
    };
    // Stored entries keep their order, and those whose key has no definition are dropped.
    // Definitions without a stored entry follow, starting from 0.
    for (const Milestone& milestone : stored) {
        const auto definition = std::ranges::find(definitions, milestone.key, &Operator::key);
        if (definition != definitions.end()) keep(*definition, milestone.now);
    }
    for (const Operator& definition : definitions) keep(definition, 0);
    stored = std::move(bound);
}

void Milestone::initWithMop() {
    key = mop->key;
    // A 0 here means that there is no rank or time yet. Left as it is, it would be below the aim
    // and count as completed.
    if (!increasing() && now == 0) now = Stats2::kNone;
}

bool Milestone::increasing() const {
    return !mop || (mop->category != Category::rankUnder && mop->category != Category::bestTime);
}

bool Milestone::completed() const {
    // With an aim of 10, a count completes at 10, but a rank has to be 9 or better.
    return mop && (increasing() ? now >= mop->aim : now < mop->aim);
}

float Milestone::progress01() const {
    // This also keeps the division below from meeting an aim of 0, since a count with that aim is
    // already completed. Otherwise 3 of 12 gives 0.25, and a rank or time stays at 0 until it is
    // reached.
    if (completed()) return 1;
    return mop && increasing() ? static_cast<float>(now) / static_cast<float>(mop->aim) : 0;
}

bool Milestone::measure(FatUser& player) {
    // The first test also covers a missing definition, so it has to precede the use of mop.
    // Completed milestones stop here, which keeps a reward from being paid again.
    if (isShowing() || completed() || !mop->fun) return false;
    now = mop->fun(player);
    return completed();
}

void Milestone::operate(FatUser& player) {
    if (!measure(player)) return;
    if (mop->rewardXP > 0) player.addXP(mop->rewardXP);
    if (mop->rewardCoins > 0) player.addCoins(mop->rewardCoins, "milestone", nameOf(mop->gameType));
    // Without a view the reward is still paid, but nothing is shown.
    if (!player.view) return;
    player.view->coinsChanged();
    operate2(player);
}

void Milestone::operate2(const FatUser& player) const {
    if (player.view) player.view->showAchievement(*this);
}
