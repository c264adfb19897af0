/*
 * Turns a player's figures into texts and bars. ExperienceRow works out where the bar stood before
 * the round and moves it to the present value, in one go or in two legs run by a coroutine.
 * GameLevelRow splits one number into a level and a fill.
 */
#include "board/results/ResultWidgets.h"

#include <algorithm>
#include <cmath>

#include "backend/progression/Progress.h"
#include "core/anim/Twe.h"
#include "core/records/SlimUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "puzzle/PuzzleOption.h"

namespace {

constexpr float kLegDur = 0.4f;
constexpr float kBreathDur = 0.3f;

// Cut off at zero when the gain reached past the start of the level: at 0.2 with a dxp of 0.5 the
// bar rises from 0, not from -0.3.
float experienceBefore(const SlimUser& player, float dxp) {
    return std::max(0.0f, player.xpNormalized() - dxp);
}

}  // namespace

ExperienceRow::ExperienceRow() : progress(attach<Progress>("progress")) {}

void ExperienceRow::showLevel(std::uint32_t level) {
    txtLevel.setText(Ext::tr("RESULT#LEVEL {0}", level));
}

void ExperienceRow::rise(const SlimUser& player, float dxp) {
    // The end value goes first, then the start.
    progress.animToFrom(player.xpNormalized(), experienceBefore(player, dxp), kLegDur);
}

void ExperienceRow::riseInTwoLegs(const SlimUser& player, float dxp) {
    const float xp0 = experienceBefore(player, dxp);
    // Puts the bar at its start before the routine takes over.
    progress.assign(xp0);
    start(coruXP(xp0, player.xpNormalized()));
}

Routine ExperienceRow::coruXP(float xp0, float xp1) {
    // From 0.2 to 0.6 the bar pauses at 0.4; the two legs and the pause take 1.1 seconds.
    const float mid = (xp0 + xp1) / 2;
    co_await leg(xp0, mid);
    co_await engine::seconds(kBreathDur);
    co_await leg(mid, xp1);
}

Routine ExperienceRow::leg(float from, float to) {
    return engine::over(kLegDur, [this, from, to](float k) { progress.assign(std::lerp(from, to, Twe::opow3(k))); });
}

void GameLevelRow::show(const SlimUser& player) {
    const float level = player.GetGameLevel();
    levelText.setText(Ext::tr("NOS#Level {0}", static_cast<int>(level)));
    // The fraction is the way to the next level: 7.25 reads as level 7 with a quarter of the bar
    // filled.
    levelBar.setFillAmount(level - std::floor(level));
}

void ModeRow::show(const PuzzleOption& option) {
    gameTypeImage.setPicture(option.theme->flatIcon);
    gameTypeText.setText(option.trNameCapital());
}
