/*
 * Shows a number counting up frame by frame, or rolls a new text in with a helper text one window
 * height below. A slide ends in `finishSlide`, whether it completes, is replaced or is cut short
 * by disabling, so the main text ends up holding the new words.
 */
#include "core/anim/TextAnimator.h"

#include <cmath>

#include "core/anim/Twe.h"
#include "core/util/Ext.h"
#include "engine/scene/Scene.h"

TextAnimator::TextAnimator() {
    if (textAnimationHelper) shiftTexts(0);
}

void TextAnimator::IncreaseNumberFast(int count) {
    if (activeInHierarchy()) start(countUp(count));
}

Routine TextAnimator::countUp(int count) {
    float timer = 0;
    for (int counter = currentCount; counter < count;) {
        timer += engine::deltaTime();
        const double share = engine::clamp01(timer / moveAnimTime);
        // Interpolates from the fixed start, not the last shown value: from 10 to 20, half the
        // time gives 15.
        counter = static_cast<int>(std::nearbyint(std::lerp(currentCount, count, share)));
        text.setText(Ext::grouped(counter));
        co_await engine::nextFrame();
    }
    currentCount = count;
    text.setText(Ext::grouped(count));
}

void TextAnimator::StartSmoothAnim(const std::string& nextText) {
    if (!activeInHierarchy()) return;
    if (!textAnimationHelper) return text.setText(nextText);
    routineMoveIncreaseAnim.stop();
    // The stopped slide is settled first, so its text becomes the one that now rolls out.
    finishSlide();
    textAnimationHelper->setText(nextText);
    sliding_ = true;
    routineMoveIncreaseAnim = start(slide());
}

Routine TextAnimator::slide() {
    co_await engine::over(moveAnimTime, [this](float k) { shiftTexts(Twe::opow3(k)); });
    finishSlide();
}

void TextAnimator::shiftTexts(float heights) {
    // At 0 this text fills the window and the helper lies just below; at 1 the helper fills it.
    node().setAnchors({0, heights}, {1, heights + 1});
    textAnimationHelper->node().setAnchors({0, heights - 1}, {1, heights});
}

void TextAnimator::finishSlide() {
    // Clearing the flag here makes repeated calls harmless; otherwise the emptied helper would
    // blank the text.
    if (!std::exchange(sliding_, false)) return;
    text.setText(textAnimationHelper->text());
    textAnimationHelper->setText({});
    shiftTexts(0);
}

void TextAnimator::onDisable() {
    finishSlide();
}
