/*
 * Draws the fill by changing its width from a fixed left edge. Every change goes through show(),
 * which clamps the value; target_ holds the resting value, to which a bar jumps when it is
 * disabled in mid-glide.
 */
#include "backend/progression/Progress.h"

#include <algorithm>
#include <cmath>

Progress::Progress() {
    trFront.setAnchors({0, 0.5f}, {0, 0.5f});
    trFront.setPivot({0, 0.5f});
    trFront.setPosition({});
    trFront.require<Image>().setFillAmount(1);
    show(progress);
}

void Progress::assign(float k) {
    glide_.stop();
    show(k);
    target_ = progress;
}

void Progress::animTo(float k, float dur) {
    // Read before assign(), which already moves the bar to its target. A bar off screen is then
    // finished, and an active one glides from the old value.
    const float from = progress;
    assign(k);
    if (activeInHierarchy()) glide_ = start(glide(from, dur));
}

void Progress::animToFrom(float kTo, float kFrom, float dur) {
    assign(kFrom);
    animTo(kTo, dur);
}

void Progress::tint(Color color) {
    trFront.require<Image>().setColor(color);
}

void Progress::onDisable() {
    show(target_);
}

void Progress::show(float k) {
    progress = std::isnan(k) ? 0 : engine::clamp01(k);
    const Vec2 track = trBack.size();
    trFront.graphic()->setVisible(progress > 0);
    // Any narrower, and the round ends would be squashed.
    trFront.setSizeDelta({std::max(track.y, progress * track.x), track.y});
}

Routine Progress::glide(float from, float dur) {
    co_await engine::over(dur, [this, from](float k) { show(std::lerp(from, target_, k)); });
}
