// A horizontal progress bar. It sits on the track, whose first child is the fill: the kit's `ProgressBar`.
#pragma once

#include "core/MonoBehave.h"

class Progress : public MonoBehave {
public:
    Progress();

    Node& trBack = node();
    Node& trFront = node().child(0);
    /// From 0 to 1.
    float progress = 0.3f;

    void assign(float k);
    /// Replaces a running animation. A bar that is not on screen takes the value at once.
    void animTo(float k, float dur);
    void animFromZero(float kTo, float dur) { animToFrom(kTo, 0, dur); }
    void animToFrom(float kTo, float kFrom, float dur);
    void tint(Color color);

private:
    void onResize() override { show(progress); }
    void onDisable() override;

    void show(float k);
    Routine glide(float from, float dur);

    /// Where the bar comes to rest.
    float target_ = progress;
    RoutineHandle glide_;
};
