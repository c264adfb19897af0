/*
 * Fills the texts, activates the frame, sets off the confetti and then hands over the coins.
 * load() starts all of this, and close() ends it, reached from the button or from the timer
 * routine.
 */
#include "backend/progression/LevelUp.h"

#include "backend/progression/SunRays.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Sfx.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "services/EarnCoin.h"

namespace {

constexpr float kSecondsShown = 5;

}  // namespace

LevelUp::LevelUp() {
    attach<SunRays>("rays");
}

void LevelUp::onCreate() {
    Ext::onClickAdd(find<Button>("continueButton"), [this] { close(); });
}

void LevelUp::load(int level, int coins) {
    txtInfoSpend.setText(Ext::tr("NOS#coin-reward you can use on inspect mode"));
    txtUpper.setText(Ext::tr("LEVELUP#LEVEL UP"));
    txtLower.setText(Ext::tr("LEVELUP#You Reached Next Level"));
    txtCoinCount.setText(Util::format("+ {0}", coins));
    txtCoins.setText(Ext::tr("LEVELUP#Coins"));
    txtLevel.setText(Ext::tr("LEVELUP#Level {0}", level));
    txtNumber.setText(std::to_string(level));
    setActive(true);
    hierarchy().sfx->confetti();

    if (coins > 0) {
        hierarchy().earnCoin().managedLoad(trCoinSpawn, nullptr, coins, Main::syncCoinDisplay, false);
        EarnCoin::report(coins, "LevelUp");
    }
    // A second load() while the frame is open restarts the five seconds, so that the earlier timer
    // can't cut the new level short.
    closing_.stop();
    closing_ = start(closeLater());
}

Routine LevelUp::closeLater() {
    co_await engine::seconds(kSecondsShown);
    close();
}

void LevelUp::close() {
    // A tap and the timer can both arrive here, and only the first may run the hide step.
    if (!activeSelf()) return;
    setActive(false);
    applyHideOnceChecked();
}
