/*
 * Pays a fixed reward and plays the frame's bars from the player's old progress to full. load()
 * activates the frame and starts the fillBars() routine, then adds the coins to the record, saves
 * it and refreshes the display. Hide() only closes the frame, so the payment doesn't depend on the
 * button.
 */
#include "backend/progression/LevelUpGroupG.h"

#include <cmath>

#include "backend/progression/LevelUpCountAnimator.h"
#include "backend/progression/SunRays.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Sfx.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/anim/Curve.h"
#include "engine/anim/Particles.h"
#include "services/EarnCoin.h"

namespace {

constexpr float kFillSeconds = 1;

Routine fillUp(Image* bar) {
    // The start is read once, before the first step; read inside the lambda, it would move along
    // with the bar.
    const float from = bar->fillAmount();
    co_await engine::over(kFillSeconds, [bar, from](float k) {
        bar->setFillAmount(std::lerp(from, 1.f, engine::evaluate(engine::Curve::outQuad, k)));
    });
}

}  // namespace

LevelUpGroupG::LevelUpGroupG() {
    attach<SunRays>("rays");
    attach<LevelUpCountAnimator>("medalCount");
    attach<LevelUpCountAnimator>("levelCount");
}

void LevelUpGroupG::onCreate() {
    Ext::onClickAdd(continueButton, [this] { Hide(); });
}

void LevelUpGroupG::load() {
    constexpr int coins = Conf::coinRewardForLevellingUp;
    txtUpper.setText(Ext::tr("LEVELUP#LEVEL UP"));
    txtCoin.setText(Util::format("+ {0} {1}", coins, Ext::tr("LEVELUP#Coins")));
    setActive(true);
    hierarchy().sfx->confetti();
    filling_.stop();
    filling_ = start(fillBars());

    main().me->addCoins(coins);
    // Saved after the coins are added, so that the stored record includes them.
    main().me->toPrefs();
    Main::syncCoinDisplay();
    EarnCoin::report(coins, "LevelUp");
}

void LevelUpGroupG::Hide() {
    setActive(false);
    applyHideOnceChecked();
}

Routine LevelUpGroupG::fillBars() {
    const auto setBoth = [this](float amount) {
        fakeProgressImage.setFillAmount(amount);
        progressImage.setFillAmount(amount);
    };
    // The fraction of the old level is the progress within it: 4.75 starts both bars at 0.75.
    const float before = main().me->GetPreviousGameLevel();
    setBoth(before - std::floor(before));
    co_await fillUp(&fakeProgressImage);
    co_await fillUp(&progressImage);
    // The new level begins with empty bars.
    setBoth(0);
    find<engine::Particles>("stars").play();
    hierarchy().sfx->coins();
}
