#include "backend/progression/PopupAchievement.h"

#include <cmath>

#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/anim/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"

namespace {

/// The banner's top edge where nothing is in its way.
constexpr float kTop = 16;
/// The room it keeps from a control: its medal and sparks reach out of the strip.
constexpr float kClearance = 24;

}  // namespace

void PopupAchievement::load(const Milestone& milestone) {
    if (!milestone.mop || items.size() >= kMaxItems) return;
    items.push_back(milestone);
    if (routine_.running()) return;
    launch();
}

void PopupAchievement::launch() {
    trTexts.setActive(false);
    setActive(true);
    strip.setPosition({strip.position().x, stripY_});
    keepClear();
    routine_ = start(showQueue());
}

Routine PopupAchievement::showQueue() {
    while (!items.empty()) {
        stretchLine(0);
        img.setPicture(items.back().mop->sprite);
        co_await engine::over(durScale, [this](float k) { trLay.setScale(Util::smooth(k)); });
        while (!items.empty()) co_await showNewest();
        co_await engine::over(durUnscale, [this](float k) { trLay.setScale(1 - Util::smooth(k)); });
    }
    setActive(false);
}

Routine PopupAchievement::showNewest() {
    fill(items.back());
    items.pop_back();
    find<engine::Particles>("sparks").play();
    // The words come in with the banner, so that it is never an empty pill.
    trTexts.setActive(true);
    co_await engine::over(durStretch, [this](float k) {
        stretchLine(Util::smooth(k));
        trTexts.setAlpha(k * k);
    });
    co_await engine::seconds(durRemain);
    co_await engine::over(durShrink, [this](float k) {
        stretchLine(1 - Util::smooth(k));
        trTexts.setAlpha(1 - k);
    });
    trTexts.setActive(false);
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

void PopupAchievement::onUpdate() {
    keepClear();
}

void PopupAchievement::keepClear() {
    // The banner at its longest: the badge left of the middle, and its end as far to the right.
    const Vec2 size = Vec2{trLay.size().x + 2 * std::abs(trLay.position().x), strip.size().y} + Vec2{2, 2} * kClearance;
    const float x = engine::scene().canvas().rect().center().x;
    const std::vector<engine::Rect> controls = engine::controlsOnScreen(&node());
    const float top = kTop - kClearance + stripY_ - strip.position().y;
    if (engine::freeBandTop(controls, x, size, top) == top) return;
    // Where every place is taken, taps still pass through to what is below.
    const float clear = engine::freeBandTop(controls, x, size, kTop - kClearance).value_or(kTop - kClearance);
    strip.setPosition({strip.position().x, stripY_ - (clear + kClearance - kTop)});
}
