#include "services/EarnCoin.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "backend/DBParse.h"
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
#include "engine/ui/Controls.h"
#include "puzzle/rules/GlobalRandom.h"
#include "services/OwedCoins.h"

namespace {

constexpr float kQuestCounterX = -365;
/// Between the counter of a reward and whatever it keeps clear of.
constexpr float kCounterClearance = 12;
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

/// Where a flight has got to at a share k of its time: it leaves fast, so that a coin never lingers over the reward
/// that it comes from, and it slows down as it lands on the counter.
float flown(float k) {
    return 1 - Ext::cube(1 - engine::clamp01(k));
}

/// The coin picture of a reward or a counter, where the coins leave from or land on; the node itself when it has none.
const Node& coinPictureOf(const Node& node) {
    const Node* icon = node.findOptional("coinIcon");
    return icon && icon->activeInHierarchy() ? *icon : node;
}

Vec2 swingPoint(Vec2 from) {
    const float distance = std::hypot(from.x, from.y);
    const Vec2 heading = distance > 1e-5f ? from * (-1 / distance) : Vec2{};
    return from + Ext::rotate(heading, GlobalRandom::drawFloat(-kSwingDegrees, kSwingDegrees)) * kSwing;
}

}  // namespace

void EarnCoin::managedLoad(Node& tr, Node* layoutToHide, int numCoinsRewarded, std::function<void()> fnSync, bool dq) {
    // A second count beside the screen's own would cover what is next to it, and say the same twice.
    if (!activeSelf()) {
        dock_ = dq ? nullptr : counterOnScreen();
        imgCounter.node().setPosition({dq ? kQuestCounterX : 0, 0});
    }
    imgCounter.node().setActive(!dock_);
    imgCounter.setColor(dq ? kQuestCounterColor : kCounterColor);
    showBalance();
    setActive(true);
    if (!dock_ && !placing_.running()) placing_ = start(keepCounterClear());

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
    const engine::Rect source = coinPictureOf(reward->source ? *reward->source : node()).canvasRect();
    co_await engine::seconds(kWaitBeforeLaunch);
    const engine::Rect target = (dock_ ? coinPictureOf(*dock_) : trCounterIcon).canvasRect();
    trDestination.setCanvasPosition(target.center());
    launchCoins(reward, {source.center() - target.center(), source.width(), target.width()});

    co_await engine::until([this] { return _numCoinsActive == 0 && accScale == 0; });
    credit(*reward, std::exchange(reward->unlaunched, 0));
    co_await engine::seconds(kLinger);
    finish(reward);
}

Routine EarnCoin::keepCounterClear() {
    // Until the coins leave, the screens below may still be moving in; then it stays where it counts.
    while (_numCoinsActive == 0) {
        co_await engine::endOfFrame();
        placeCounter();
    }
}

void EarnCoin::placeCounter() {
    // It stays while it counts, so it takes the first place down from the top that covers nothing a player reads or
    // taps, the achievement banner included, and stays there while that is clear; where no place is, the top.
    Node& counter = imgCounter.node();
    const engine::Rect shown = counter.canvasRect();
    const Vec2 size = shown.size() + Vec2{2, 2} * kCounterClearance;
    const float x = shown.center().x;
    const float top = engine::scene().canvas().rect().max.y - shown.max.y - kCounterClearance;
    const float highest = top + counter.position().y;
    const std::vector<engine::Rect> content = engine::contentOnScreen(&node());
    if (engine::freeBandTop(content, x, size, top) == top) return;
    const float clear = engine::freeBandTop(content, x, size, highest).value_or(highest);
    counter.setPosition({counter.position().x, highest - clear});
}

void EarnCoin::launchCoins(const RewardPtr& reward, const Path& path) {
    const int count = std::clamp(reward->unlaunched / kWorthOfACoin, kFewestCoins, kMostCoins);
    const int share = reward->unlaunched / count;
    reward->unlaunched -= count * share;
    for (int i = 0; i < count; ++i) {
        const float duration = GlobalRandom::drawFloat(kShortestFlight, kLongestFlight);
        start(fly(reward, share, path, duration, GlobalRandom::drawFloat(0, kLongestDelay)));
    }
    hierarchy().sfx->coins();
}

Routine EarnCoin::fly(RewardPtr reward, int share, Path path, float duration, float delay) {
    ++_numCoinsActive;
    const Vec2 from = path.from;
    const Vec2 swing = swingPoint(from);
    co_await engine::seconds(delay);
    // A coin shows only once it leaves, so that none waits over the reward. It leaves at the size of the picture it
    // comes from and lands at the size of the one it lands on, so that it covers no word beside either.
    Node& coin = trDestination.instantiate("progression/EarnCoin#Coin");
    coin.setSiblingIndex(0);
    coin.setPosition(from);
    const auto scaleFor = [&coin](float width) { return coin.size().x > 0 ? std::min(width / coin.size().x, 1.f) : 1; };
    const float leaving = scaleFor(path.leaving);
    const float landing = scaleFor(path.landing);
    co_await engine::over(duration, [&coin, from, swing, leaving, landing](float k) {
        const float t = flown(k);
        coin.setPosition({Util::bezierQuadratic(t, from.x, swing.x, 0), Util::bezierQuadratic(t, from.y, swing.y, 0)});
        coin.setScale(leaving + (landing - leaving) * t);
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
