// A scroll view that hands drags across its own axis to the view around it. It sits on a `<scroll custom="true">`.
#pragma once

#include "engine/ui/ScrollView.h"

class ScrollRectNested : public engine::ScrollView {
public:
    void onDragInit(const engine::PointerEvent& event) override;
    void onDragBegin(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onDragEnd(const engine::PointerEvent& event) override;

private:
    void tellParent(void (DragHandler::*callback)(const engine::PointerEvent&), const engine::PointerEvent& event);

    bool routeToParent = false;
};
