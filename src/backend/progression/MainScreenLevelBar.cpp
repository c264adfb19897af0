/*
 * Adds the avatar, a tap action and an attention effect to the level badge. UpdateData() runs the
 * base class's update last, which fills in the level and the bar.
 */
#include "backend/progression/MainScreenLevelBar.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Ext.h"
#include "engine/anim/Tween.h"
#include "lobby/menu/MainProfile.h"

namespace {

constexpr float kPunchStrength = 1;
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchSwings = 2;

}  // namespace

void MainScreenLevelBar::onCreate() {
    Ext::onClickAdd(node().require<Button>(), [this] { OpenProfileMenu(); });
}

void MainScreenLevelBar::UpdateData() {
    if (!main().AbTest->isGroupG()) setActive(false);
    main().me->avatar().setImage(imgAvatar);
    SideMenuLevelBar::UpdateData();
}

void MainScreenLevelBar::Animate() {
    // A tap during a running punch would otherwise start from a scale in mid-swing, and the text
    // could come to rest at the wrong size.
    engine::tween::kill(levelText.node());
    levelText.node().setScale(1);
    engine::tween::punch(levelText.node(), kPunchStrength, kPunchSeconds, kPunchSwings);
}

void MainScreenLevelBar::OpenProfileMenu() {
    hierarchy().profile().asFramePush();
}
