// The wheel of word categories, with the blinking bulbs of its rim.
#pragma once

#include <functional>
#include <vector>

#include "core/MonoBehave.h"
#include "puzzle/rules/content/PuzzleSource.h"

class SpinnerWheel : public engine::Behaviour {
public:
    SpinnerWheel();

    /// The list must not be empty. A short one repeats around the wheel.
    void Init(std::vector<PuzzleSourcePtr> subcatList);
    void Spin(std::function<void(const PuzzleSourcePtr&)> callback);

private:
    const PuzzleSourcePtr& entry(int slot) const;
    void showEntry(int slot);

    Node& spinnerParent = find("spinnerParent");
    Node& wheel = find("wheel");
    Node& selectedCategoryFrame = find("selectedCategoryFrame");
    Text& selectedCategoryText = find<Text>("selectedCategoryText");
    Image& categoryImage = find<Image>("categoryImage");
    /// Shown until the first spin.
    Node& txtInvitation = find("txtInvitation");
    std::vector<Image*> categoryIcon;
    std::vector<PuzzleSourcePtr> _subcatList;
};

/// Blinks in the opposite phase to its neighbours.
class SpinnerWheelLights : public engine::Behaviour {
private:
    void onEnable() override { start(blink()); }
    Routine blink();

    Node& lightOn = find("lightOn");
};
