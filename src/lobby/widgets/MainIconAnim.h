// The idle animation of the home page's picture: it bounces while the ornaments around it turn and sway.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/MonoBehave.h"

/// The ornaments are the children of the nodes "imgRotateOfCenter", "imgRotate" and "imgTilt".
class MainIconAnim : public MonoBehave {
public:
    void setIcon(std::string picture) { imgIcon.setPicture(std::move(picture)); }
    /// Scales every size and offset.
    void scale(float k) { kscale = k; }

private:
    using Step = std::function<void(float s)>;

    void onCreate() override { load(); }
    void onUpdate() override;

    void load();
    static Step mkRotor(Node& image, float degreesPerSecond);
    /// Sways `kx` units to either side, `tx` half swings a second.
    static Step mkTilt(Node& image, float tx, float kx);
    static Step mkBounce(Node& image);

    Image& imgIcon = find<Image>("imgIcon");
    Node& imgBG = find("imgBG");
    float kscale = 1;
    std::vector<Step> funcs;
};
