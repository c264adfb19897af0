// A scroll view that reports drags instead of following them. It sits on a `<scroll custom="true">`.
#pragma once

#include <functional>

#include "engine/ui/ScrollView.h"

class OverrideScroll : public engine::ScrollView {
public:
    enum class Phase { beg, mov, end, scr };

    std::function<void(Phase, const engine::PointerEvent&)> fn;

    void onDragBegin(const engine::PointerEvent& event) override { report(Phase::beg, event); }
    void onDrag(const engine::PointerEvent& event) override { report(Phase::mov, event); }
    void onDragEnd(const engine::PointerEvent& event) override { report(Phase::end, event); }

private:
    void report(Phase phase, const engine::PointerEvent& event) const {
        if (const auto handler = fn) handler(phase, event);
    }
};
