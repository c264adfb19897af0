/*
 * Turns the end of a drag into an animated snap to a page. A press records the position and stops
 * a running snap, and the release compares against it to choose the direction. When the snap
 * completes, the page index is updated and then atPage is called.
 */
#include "core/frames/Pager.h"

#include <cmath>

#include "core/Hierarchy.h"
#include "core/anim/Twe.h"
#include "core/widgets/InterceptTapSwipe.h"

namespace {

/// In pages. A resting position is a little off by rounding, and a plain tap must not turn the page for that.
constexpr float kOnPageSlack = 1e-3f;

}  // namespace

void Pager::onCreate() {
    auto& touches = pageScroll.node().add<InterceptTapSwipe>();
    touches.fnPress = [this](const engine::PointerEvent&) { interceptPress(); };
    touches.fnRelease = [this](const engine::PointerEvent&) { interceptRelease(); };
    if (layPageDots && trPageDotIndicator) pageScroll.scrolled.connect(*this, [this](float x) { interceptScroll(x); });
    resizePages();
    snapTo(pageAdvNormalized() * static_cast<float>(pageIndex), defaultSnapDur);
}

void Pager::resizePages() {
    for (Node* page : pageScroll.content().children()) page->editHints().width = hierarchy().safeArea.xsize();
    node().layoutNow();
}

int Pager::nearestIndex(float k) const {
    // With five pages the advance is 0.25, so 0.6 gives 2.4 and thus page 2. The clamp covers
    // positions scrolled past either end.
    return std::clamp(static_cast<int>(std::nearbyint(k / pageAdvNormalized())), 0, pageCount - 1);
}

void Pager::interceptScroll(float x) {
    if (backgroundScroll && backgroundScroll->activeSelf()) backgroundScroll->setNormalizedPosition(x);
    hscrollAt(x);
}

void Pager::hscrollAt(float x) {
    if (!layPageDots || !trPageDotIndicator) return;
    const Node& row = layPageDots->node();
    const engine::Padding& padding = layPageDots->padding();
    // A row 200 wide with padding of 10 on both sides and dots of 20 leaves 160, so position 0.5
    // puts the marker at 90.
    const float travel = row.size().x - padding.horizontal() - row.child(0).size().x;
    trPageDotIndicator->setPosition({engine::clamp01(x) * travel + padding.left, trPageDotIndicator->position().y});
}

void Pager::interceptPress() {
    posAtPress = pageScroll.normalizedPosition();
    cor.stop();
}

void Pager::interceptRelease() {
    snapToDirection(pageScroll.normalizedPosition() > posAtPress);
}

void Pager::snapToDirection(bool increase) {
    const float pages = pageScroll.normalizedPosition() / pageAdvNormalized();
    // At 2.3 pages an increase goes to 3 and a decrease to 2. At 2.0004 both give 2, thanks to the
    // slack.
    const float target = increase ? std::ceil(pages - kOnPageSlack) : std::floor(pages + kOnPageSlack);
    snapTo(engine::clamp01(target * pageAdvNormalized()), defaultSnapDur);
}

void Pager::snapFromTo(float k0, float k1, float dur) {
    // Two snaps would fight over the position. One that is stopped leaves pageIndex unchanged and
    // does not call atPage.
    cor.stop();
    cor = start(snap(k0, k1, dur));
}

Routine Pager::snap(float k0, float k1, float dur) {
    co_await engine::over(
        dur, [this, k0, k1](float k) { pageScroll.setNormalizedPosition(engine::lerp(k0, k1, Twe::opow5(k))); });
    pageIndex = nearestIndex(pageScroll.normalizedPosition());
    atPage();
}
