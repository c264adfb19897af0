// The view of the daily cards. It never comes to rest between two days: a drag turns a page or falls back.
#pragma once

#include "engine/ui/ScrollView.h"

class DailyTabPager : public engine::ScrollView {
public:
    /// At the end of a drag: 1 for the page on the right, -1 for that on the left, 0 to stay.
    engine::Signal<int> swiped;

    void onDragBegin(const engine::PointerEvent& event) override {
        ScrollView::onDragBegin(event);
        offsetAtBegin_ = offset();
    }

    void onDragEnd(const engine::PointerEvent& event) override {
        constexpr float kTurningShare = 0.15f;
        ScrollView::onDragEnd(event);
        const float moved = (offset() - offsetAtBegin_) / node().size().x;
        swiped.emit(moved > kTurningShare ? 1 : moved < -kTurningShare ? -1 : 0);
    }

    bool onWheel(float /*notches*/) override { return false; }

private:
    float offsetAtBegin_ = 0;
};
