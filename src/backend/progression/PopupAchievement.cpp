#include "backend/progression/PopupAchievement.h"

#include <algorithm>
#include <cmath>

#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/anim/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"

namespace {

/// The banner's top edge where nothing is in its way.
constexpr float kTop = 16;
/// The room it keeps from what is on screen: its medal and sparks reach out of the strip.
constexpr float kClearance = 24;
/// The words fade in once the body is at its full length, and out before it shrinks, so that they always lie on it.
constexpr float kTextFade = 0.25f;

}  // namespace

void PopupAchievement::load(const Milestone& milestone) {
    if (!milestone.mop || items.size() >= kMaxItems) return;
    items.push_back(milestone);
    if (routine_.running()) return;
    launch();
}

void PopupAchievement::launch() {
    trTexts.setActive(false);
    trLay.setScale(0);
    setActive(true);
    strip.setActive(false);
    findRoom();
    routine_ = start(showQueue());
    if (!placing_.running()) placing_ = start(keepPlacing());
}

// Once the frame's screens have moved and settled, so that what the frame draws is what it was placed against.
Routine PopupAchievement::keepPlacing() {
    for (;;) {
        co_await engine::endOfFrame();
        findRoom();
        co_await engine::nextFrame();
    }
}

Routine PopupAchievement::play(float duration, std::function<void(float)> step) {
    for (float now = 0; now < duration;) {
        if (shown()) {
            now = std::min(now + engine::deltaTime(), duration);
            step(now / duration);
        }
        co_await engine::nextFrame();
    }
}

Routine PopupAchievement::showQueue() {
    while (!items.empty()) {
        stretchLine(0);
        img.setPicture(items.back().mop->sprite);
        co_await play(durScale, [this](float k) { trLay.setScale(Util::smooth(k)); });
        while (!items.empty()) co_await showNewest();
        co_await play(durUnscale, [this](float k) { trLay.setScale(1 - Util::smooth(k)); });
    }
    setActive(false);
}

Routine PopupAchievement::showNewest() {
    fill(items.back());
    items.pop_back();
    bool sparked = false;
    co_await play(durStretch, [&](float k) {
        if (!std::exchange(sparked, true)) find<engine::Particles>("sparks").play();
        stretchLine(Util::smooth(k));
    });
    trTexts.setActive(true);
    co_await play(durRemain, [this](float k) {
        const float seconds = k * durRemain;
        trTexts.setAlpha(std::clamp(std::min(seconds, durRemain - seconds) / kTextFade, 0.f, 1.f));
    });
    trTexts.setActive(false);
    co_await play(durShrink, [this](float k) { stretchLine(1 - Util::smooth(k)); });
}

void PopupAchievement::fill(const Milestone& milestone) {
    const Milestone::Operator& definition = *milestone.mop;
    img.setPicture(definition.sprite);
    txtUpper.setText(Ext::tr(definition.dontshow ? "QUEST#Quest complete" : "ACH#Achievement unlocked"));
    txtLower.setText(Ext::tr(milestone.desc()));
    txtReward.setText(Util::format("+{0}", definition.rewardCoins));
    trReward.setActive(definition.rewardCoins > 0);
}

void PopupAchievement::stretchLine(float k) {
    // The badge stands left of the middle, and the banner ends as far to the right.
    const Vec2 badge = trLay.size();
    trLine.setSizeDelta({badge.x + 2 * std::abs(trLay.position().x) * k, badge.y});
}

void PopupAchievement::findRoom() {
    // The banner at its longest, with its medal centred left of the middle and its end as far to the right.
    const Vec2 size = Vec2{trLay.size().x + 2 * std::abs(trLay.position().x), strip.size().y} + Vec2{2, 2} * kClearance;
    const float x = engine::scene().canvas().rect().center().x;
    const std::vector<engine::Rect> content = engine::contentOnScreen(&node());
    const float top = kTop - kClearance + stripY_ - strip.position().y;
    if (shown() && engine::freeBandTop(content, x, size, top) == top) return;
    const std::optional<float> clear = engine::freeBandTop(content, x, size, kTop - kClearance);
    strip.setActive(clear.has_value());
    if (clear) strip.setPosition({strip.position().x, stripY_ - (*clear + kClearance - kTop)});
}
