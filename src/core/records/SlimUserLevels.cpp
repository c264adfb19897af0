// The two level scales of a profile: experience, and the count of finished rounds.
#include <algorithm>

#include "core/records/SlimUser.h"
#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"

namespace {

constexpr std::uint32_t kLevelsBetweenRatingRequests = 2;

}  // namespace

std::uint32_t SlimUser::xpMax() const {
    return Conf::xpForLevel(level());
}

float SlimUser::xpNormalized() const {
    return std::min(static_cast<float>(xp()) / static_cast<float>(xpMax()), 1.f);
}

bool SlimUser::addXP(std::uint32_t amount, bool beCool) {
    const std::uint32_t levelBefore = level();
    // A full bar is not yet a new level. `onLevelUp` may add experience of its own, so xp is read afresh each turn.
    for (std::uint64_t left = amount; left > 0;) {
        const std::uint64_t total = xp() + left;
        if (total <= xpMax()) {
            xp(static_cast<std::uint32_t>(total));
            break;
        }
        left = total - xpMax();
        xp(0);
        level(level() + 1);
        if (!beCool) onLevelUp();
    }

    const bool changed = level() != levelBefore;
    // After a reset the difference wraps, which asks again as it should.
    if (changed && !beCool && level() - wtf._lastVotedAtLevel >= kLevelsBetweenRatingRequests && !Prefs::userVoted()) {
        wtf._lastVotedAtLevel = level();
        shouldPopVote = true;
    }
    return changed;
}

void SlimUser::setLevelProgress(std::uint32_t totalXp) {
    resetScore();
    addXP(totalXp, true);
}

void SlimUser::resetScore() {
    level(1);
    xp(0);
}

float SlimUser::gameLevelOf(std::uint32_t rounds) {
    const auto span = [](std::uint32_t level) { return level + 2; };
    std::uint32_t level = 1;
    for (; rounds >= span(level); ++level) rounds -= span(level);
    return static_cast<float>(level) + static_cast<float>(rounds) / static_cast<float>(span(level));
}

void SlimUser::increasePlayedGameCount() {
    const int before = static_cast<int>(GetGameLevel());
    gameCount(gameCount() + 1);
    if (FirebaseAbTest::current().isGroupG() && static_cast<int>(GetGameLevel()) > before) onLevelUpGroupG();
}
