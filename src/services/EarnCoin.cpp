#include "services/EarnCoin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/DBParse.h"
#include "backend/progression/PopupAchievement.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Sfx.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/anim/Particles.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Walk.h"
#include "puzzle/rules/GlobalRandom.h"
#include "services/OwedCoins.h"

namespace {

constexpr float kQuestCounterX = -365;
constexpr float kCounterYUnderToast = -160;
constexpr Color kQuestCounterColor{54 / 255.f, 68 / 255.f, 85 / 255.f, 1};
constexpr Color kCounterColor{57 / 255.f, 41 / 255.f, 127 / 255.f, 1};

constexpr int kFewestCoins = 3;
constexpr int kMostCoins = 10;
constexpr int kWorthOfACoin = 30;

// Seconds.
constexpr float kWaitForSource = 1;
constexpr float kWaitBeforeLaunch = 0.5f;
constexpr float kShortestFlight = 0.8f;
constexpr float kLongestFlight = 1.2f;
constexpr float kLongestDelay = 1;
constexpr float kLinger = 1;

// A flight bends towards a point this far out, up to this many degrees off its line.
constexpr float kSwing = 400;
constexpr float kSwingDegrees = 90;

Vec2 swingPoint(Vec2 from) {
    const float distance = std::hypot(from.x, from.y);
    const Vec2 heading = distance > 1e-5f ? from * (-1 / distance) : Vec2{};
    return from + Ext::rotate(heading, GlobalRandom::drawFloat(-kSwingDegrees, kSwingDegrees)) * kSwing;
}

}  // namespace

void EarnCoin::managedLoad(Node& tr, Node* layoutToHide, int numCoinsRewarded, std::function<void()> fnSync, bool dq) {
    const bool toastShown = hierarchy().popupAchievement().activeSelf();
    // A second count beside the screen's own would cover what is next to it, and say the same twice.
    if (!activeSelf()) dock_ = dq ? nullptr : counterOnScreen();
    imgCounter.node().setActive(!dock_);
    imgCounter.node().setPosition({dq ? kQuestCounterX : 0, toastShown ? kCounterYUnderToast : 0});
    imgCounter.setColor(dq ? kQuestCounterColor : kCounterColor);
    showBalance();
    setActive(true);

    const auto reward = std::make_shared<Reward>(
        Reward{&tr, layoutToHide, std::max(numCoinsRewarded, 0), std::move(fnSync), RoutineHandle()});
    OwedCoins::add(reward->unlaunched);
    rewards_.push_back(reward);
    reward->presentation = start(present(reward));
    if (layoutToHide) layoutToHide->setActive(false);
}

bool EarnCoin::managedInterrupt() {
    const std::vector<RewardPtr> interrupted = rewards_;
    for (const RewardPtr& reward : interrupted) {
        reward->presentation.stop();
        finish(reward);
    }
    return !interrupted.empty();
}

void EarnCoin::report(int coins, const std::string& reason) {
    const FatUser& me = *main().me;
    main().db->coinStatuToAnalytic(me.lang(), me.numCoins(), coins, reason);
}

void EarnCoin::onUpdate() {
    if (accScale == 0) return;
    totalScale += accScale * engine::platform().clock().deltaTime();
    if (totalScale > maxScale) {
        accScale = -accScaleDef;
    } else if (totalScale < 1) {
        accScale = 0;
        totalScale = 1;
    }
    imgCounter.node().setScale(totalScale);
}

Routine EarnCoin::present(RewardPtr reward) {
    // The source may still be sliding into place.
    co_await engine::seconds(kWaitForSource);
    const Vec2 source = (reward->source ? *reward->source : node()).canvasRect().center();
    co_await engine::seconds(kWaitBeforeLaunch);
    const Node* icon = dock_ ? dock_->findOptional("coinIcon") : nullptr;
    trDestination.setCanvasPosition((icon ? *icon : dock_ ? *dock_ : trCounterIcon).canvasRect().center());
    launchCoins(reward, source - trDestination.canvasPosition());

    co_await engine::until([this] { return _numCoinsActive == 0 && accScale == 0; });
    credit(*reward, std::exchange(reward->unlaunched, 0));
    co_await engine::seconds(kLinger);
    finish(reward);
}

void EarnCoin::launchCoins(const RewardPtr& reward, Vec2 from) {
    const int count = std::clamp(reward->unlaunched / kWorthOfACoin, kFewestCoins, kMostCoins);
    const int share = reward->unlaunched / count;
    reward->unlaunched -= count * share;
    for (int i = 0; i < count; ++i) {
        const float duration = GlobalRandom::drawFloat(kShortestFlight, kLongestFlight);
        start(fly(reward, share, from, duration, GlobalRandom::drawFloat(0, kLongestDelay)));
    }
    hierarchy().sfx->coins();
}

Routine EarnCoin::fly(RewardPtr reward, int share, Vec2 from, float duration, float delay) {
    ++_numCoinsActive;
    Node& coin = trDestination.instantiate("progression/EarnCoin#Coin");
    coin.setSiblingIndex(0);
    coin.setPosition(from);
    const Vec2 swing = swingPoint(from);
    co_await engine::seconds(delay);
    co_await engine::over(duration, [&coin, from, swing](float k) {
        const float t = Util::smooth(k);
        coin.setPosition({Util::bezierQuadratic(t, from.x, swing.x, 0), Util::bezierQuadratic(t, from.y, swing.y, 0)});
    });

    coin.destroy();
    --_numCoinsActive;
    accScale = accScaleDef;
    find<engine::Particles>("sparks").play();
    credit(*reward, share);
    closeWhenIdle();
}

void EarnCoin::credit(const Reward& reward, int coins) {
    if (coins == 0) return;
    OwedCoins::pay(*main().me, coins);
    showBalance();
    if (reward.fnSync) reward.fnSync();
}

void EarnCoin::finish(const RewardPtr& reward) {
    std::erase(rewards_, reward);
    credit(*reward, std::exchange(reward->unlaunched, 0));
    main().saveToCloud();
    if (reward->layoutToHide) reward->layoutToHide->setActive(true);
    closeWhenIdle();
}

void EarnCoin::closeWhenIdle() {
    if (!rewards_.empty() || _numCoinsActive > 0) return;
    setActive(false);
    applyHideOnceChecked();
}

Node* EarnCoin::counterOnScreen() const {
    Node* shown = nullptr;
    engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& placed) {
        if (placed.alpha > 0 && placed.node->dataFlag("coins")) shown = placed.node;
    });
    return shown;
}

void EarnCoin::showBalance() {
    txtCoinCount.setText(Ext::grouped(main().me->numCoins()));
}
