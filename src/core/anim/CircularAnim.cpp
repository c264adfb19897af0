/*
 * Animates the radius of a circle between 1, open, and 0, covered. The public calls build a
 * routine and hand it to `play`, which shows the overlay and counts the wipe in `running_`.
 * Covering wipes leave the overlay active, and an opening one hides it when no other wipe is
 * counted.
 */
#include "core/anim/CircularAnim.h"

#include "core/anim/Twe.h"
#include "engine/base/Log.h"

void CircularAnim::blink(Color color, Action midFn, Action endFn, float durShow, float durHide, float delayShow,
                         float delayHide) {
    play(color, exchange(std::move(midFn), durShow, delayShow, uncover(std::move(endFn), durHide, delayHide)));
}

void CircularAnim::blinkShow(Color color, Action endFn, float dur, float delay) {
    play(color, cover(std::move(endFn), dur, delay));
}

void CircularAnim::blinkHide(Color color, Action endFn, float dur, float delay) {
    play(color, uncover(std::move(endFn), dur, delay));
}

void CircularAnim::play(Color color, Routine wipe) {
    setActive(true);
    img.setColor(color);
    ++running_;
    start(std::move(wipe));
}

Routine CircularAnim::close(float dur, float delay) {
    img.setRadius(1);
    if (delay > 0) co_await engine::seconds(delay);
    // At k = 0.25 the radius is smoothStep(0.75), about 0.84.
    co_await engine::over(dur, [this](float k) { img.setRadius(Twe::smoothStep(1 - k)); });
}

Routine CircularAnim::cover(Action endFn, float dur, float delay) {
    co_await close(dur, delay);
    --running_;
    if (endFn) endFn();
}

Routine CircularAnim::uncover(Action endFn, float dur, float delay) {
    img.setRadius(0);
    if (delay > 0) co_await engine::seconds(delay);
    co_await engine::over(dur, [this](float k) { img.setRadius(Twe::smoothStep(k)); });
    // With two wipes counted, the first to open only lowers the count to 1. Hiding comes before
    // `endFn`, so a wipe started there is not switched off again.
    if (--running_ == 0) setActive(false);
    if (endFn) endFn();
}

Routine CircularAnim::exchange(Action midFn, float dur, float delay, Routine opening) {
    co_await close(dur, delay);
    // A failed exchange must not leave the screen covered.
    if (midFn) engine::log::guarded("circle wipe", midFn);
    co_await opening;
}
