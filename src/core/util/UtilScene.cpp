// The operations of Util that work on the scene.
#include "core/Main.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace {

// Takes a handle and tests it at each step, because the view may go away while the routine is
// waiting. The start position is read once, so the steps blend between two fixed ends.
Routine scrollRoutine(Handle<engine::ScrollView> view, float p1, float duration) {
    if (!view) co_return;
    const float p0 = view->normalizedPosition();
    co_await engine::over(duration, [view, p0, p1](float k) {
        if (view) view->setNormalizedPosition(engine::lerp(p0, p1, Ext::fifth(k)));
    });
}

}  // namespace

void Util::injectBackButton(const std::function<void()>& action) {
    const float now = engine::gameTime();
    // After a press handled at 10 s, one at 12 s is still dropped and one at 12.1 s runs. Dropped
    // presses do not prolong the wait. As the last time starts at 0, the first two seconds of game
    // time are covered too.
    if (now <= backKeyLastTime + backKeyIgnoreSeconds || !engine::scene().input().backPressed()) return;
    backKeyLastTime = now;
    action();
}

void Util::appToBackground() {
    MonoBehave::main().atExit();
    engine::scene().requestQuit();
}

MinMax2 Util::R2S(const Node& node) {
    return W2S(Ext::extractWorldBounds(node));
}

Routine Util::coruLoop(std::function<void(float)> fn, std::function<void()> end, float duration) {
    if (fn) {
        co_await engine::over(duration, std::move(fn));
    } else {
        co_await engine::seconds(duration);
    }
    if (end) end();
}

// An empty `fn` makes `coruLoop` only wait, and the callback runs as its end.
Routine Util::coruDelay(std::function<void()> fn, float duration) {
    return coruLoop({}, std::move(fn), duration);
}

Routine Util::coruVScroll(engine::ScrollView& view, float p1, float duration) {
    return scrollRoutine(&view, p1, duration);
}

void Util::showFrame(Node& node, bool yes, float dur, float durHide, std::function<void(float)> fn,
                     std::function<void()> end) {
    // Has to come before `setActive`, which would hide whether the node was showing.
    node.setAlpha(node.activeInHierarchy() ? 1 : 0);
    // Presses stay off during the fade in both directions; `finish` turns them on only after
    // fading in.
    node.setInteractable(false);
    node.setActive(true);

    const auto step = [&node, yes, fn = std::move(fn)](float k) {
        // The curve of `coruVScroll` played backwards. Hiding takes the complement, so an eased
        // value of 0.9 means alpha 0.9 when showing and 0.1 when hiding.
        const float eased = 1 - Ext::fifth(1 - k);
        const float alpha = yes ? eased : 1 - eased;
        node.setAlpha(alpha);
        if (fn) fn(alpha);
    };
    const auto finish = [&node, yes, end = std::move(end)] {
        node.setInteractable(yes);
        node.setActive(yes);
        if (end) end();
    };
    // The routine runs on the main behaviour, not on the node, so both callbacks need the guard:
    // they hold the node by reference.
    MonoBehave::main().start(coruLoop(node.guard(step), node.guard(finish), yes ? dur : durHide));
}

float Util::calculateGridCellWidth(const engine::GridLayout& grid, int columns, float width) {
    const auto count = static_cast<float>(columns);
    const float whole = width > 0 ? width : grid.node().size().x;
    // There is one gap fewer than columns: a width of 320 with 20 of padding, gaps of 10 and 4
    // columns gives (320 - 20 - 30) / 4 = 67.5. `columns` must be at least 1.
    return (whole - grid.padding().horizontal() - grid.spacing().x * (count - 1)) / count;
}

void Util::makeFlexibleGrid(engine::GridLayout& grid, int columns, bool square, bool skipSize, float width) {
    grid.setColumns(columns);
    // `skipSize` counts only for cells that need not be square; square ones are sized regardless.
    if (skipSize && !square) return;
    const float cellWidth = calculateGridCellWidth(grid, columns, width);
    grid.setCellSize({cellWidth, square ? cellWidth : grid.cellSize().y});
}

float Util::textFittedSize(const std::string& font, Vec2 extents) {
    return Text::bestFitSize(font, "W", extents);
}
