#include "backend/progression/PopupAchievement.h"

#include <cmath>

#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/anim/Particles.h"

void PopupAchievement::load(const Milestone& milestone) {
    if (!milestone.mop || items.size() >= kMaxItems) return;
    items.push_back(milestone);
    if (routine_.running()) return;
    launch();
}

void PopupAchievement::launch() {
    trTexts.setActive(false);
    setActive(true);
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
    co_await engine::over(durStretch, [this](float k) { stretchLine(Util::smooth(k)); });
    trTexts.setActive(true);
    co_await engine::seconds(durRemain);
    trTexts.setActive(false);
    co_await engine::over(durShrink, [this](float k) { stretchLine(1 - Util::smooth(k)); });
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
