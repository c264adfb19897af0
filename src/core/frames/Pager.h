// Base of the frames that are swiped through page by page, with snapping, page dots and a parallax background.
#pragma once

#include "core/frames/FrameBase.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

/// Positions are normalised: 0 is the first page and 1 the last. There are at least two pages.
class Pager : public FrameBase {
public:
    static constexpr float defaultSnapDur = 0.6f;

    engine::ScrollView& pageScroll = find<engine::ScrollView>("pageScroll");
    const int pageCount = pageScroll.content().childCount();
    /// Changes when a snap ends.
    int pageIndex = 0;

    /// The distance from one page to the next.
    float pageAdvNormalized() const { return 1 / static_cast<float>(pageCount - 1); }
    int nearestIndex(float k) const;

    void snapToDirection(bool increase);
    void snapTo(float k1, float dur) { snapFromTo(pageScroll.normalizedPosition(), k1, dur); }
    void snapFromTo(float k0, float k1, float dur);

protected:
    void onCreate() override;

    /// Whenever the position changes. Moves the marker along the dots.
    virtual void hscrollAt(float x);
    virtual void interceptPress();
    virtual void interceptRelease();
    /// When a snap ends.
    virtual void atPage() {}

private:
    void interceptScroll(float x);
    void resizePages();
    Routine snap(float k0, float k1, float dur);

    // A template may do without these.
    engine::ScrollView* backgroundScroll = findOptional<engine::ScrollView>("backgroundScroll");
    engine::LayoutGroup* layPageDots = findOptional<engine::LayoutGroup>("layPageDots");
    Node* trPageDotIndicator = findOptional("trPageDotIndicator");

    float posAtPress = 0;
    RoutineHandle cor;
};
