/*
 * Turns a wheel to a slot drawn at random and reports the category found there. Init has to supply
 * the categories before Spin is called. The slot is drawn before the animation starts, so the
 * tween only plays towards a settled result. Icons, label and result all go through entry, which
 * keeps them in agreement.
 */
#include "lobby/mosaic/SpinnerWheel.h"

#include <cmath>

#include "core/util/Util.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Scene.h"
#include "puzzle/rules/GlobalRandom.h"

namespace {

constexpr float kPhoneScale = 0.7f;
constexpr float kTabletScale = 0.5f;

constexpr float kFullTurn = 360;
constexpr int kFewestTurns = 3;
constexpr int kMostTurns = 4;
constexpr float kSpinSeconds = 5;
/// The turn that brings slot 0 under the pointer.
constexpr float kFirstSlotDegrees = -45;
/// While the wheel turns, the label names the slot that is coming up to the pointer.
constexpr int kLabelLead = 2;

constexpr float kBlinkSeconds = 0.5f;

}  // namespace

SpinnerWheel::SpinnerWheel() {
    // The scales are shares of the canvas width, which is larger on a tablet.
    const float widening = engine::scene().canvasSize().x / engine::Scene::kDesignSize.x;
    spinnerParent.setScale((Util::isTablet() ? kTabletScale : kPhoneScale) * widening);
    for (const Node* slot : find("slots").children()) categoryIcon.push_back(&slot->find<Image>("categoryIcon"));
    for (Node* bulb : find("bulbs").children()) bulb->add<SpinnerWheelLights>();
}

void SpinnerWheel::Init(std::vector<PuzzleSourcePtr> subcatList) {
    _subcatList = std::move(subcatList);
    selectedCategoryFrame.setActive(false);
    txtInvitation.setActive(true);
    selectedCategoryText.setText("");
    categoryImage.setPicture("");
    int slot = 0;
    for (Image* icon : categoryIcon) icon->setPicture(entry(slot++)->icon());
}

const PuzzleSourcePtr& SpinnerWheel::entry(int slot) const {
    // Wraps round the wheel first and round the list second. With 8 icons and 3 categories, slot 8
    // is slot 0 again and gives category 0; taking 8 % 3 directly would give category 2, which is
    // not the icon drawn there.
    return _subcatList[static_cast<std::size_t>(slot) % categoryIcon.size() % _subcatList.size()];
}

void SpinnerWheel::showEntry(int slot) {
    selectedCategoryText.setText(entry(slot)->nameCapital);
    categoryImage.setPicture(entry(slot)->icon());
}

void SpinnerWheel::Spin(std::function<void(const PuzzleSourcePtr&)> callback) {
    selectedCategoryFrame.setActive(true);
    txtInvitation.setActive(false);

    const int slots = static_cast<int>(categoryIcon.size());
    const int index = GlobalRandom::draw(0, slots);
    const int turns = GlobalRandom::draw(kFewestTurns, kMostTurns + 1);
    const float slotDegrees = kFullTurn / static_cast<float>(slots);
    // Drops the full turns of the last spin. A wheel left at 1395 starts from 315; otherwise a
    // target of 1035 would lie behind it and the wheel would turn backwards.
    const float from = std::fmod(wheel.rotation(), kFullTurn);
    // With 8 slots, index 2 and 3 turns this is 45 * 2 + 360 * 3 - 45 = 1125.
    const float to =
        slotDegrees * static_cast<float>(index) + kFullTurn * static_cast<float>(turns) + kFirstSlotDegrees;

    const auto turn = [this, from, to, slotDegrees](float k) {
        const float degrees = std::lerp(from, to, k);
        wheel.setRotation(degrees);
        // With 8 slots, 100 degrees lie in slot 2, so slot 4 is named. Numbers past the last slot
        // are wrapped by entry.
        showEntry(static_cast<int>(std::fmod(degrees, kFullTurn) / slotDegrees) + kLabelLead);
    };
    const auto land = [this, index, callback = std::move(callback)] {
        // The label has been running ahead of the pointer, so it is set to the drawn slot before
        // the callback hears of it.
        showEntry(index);
        callback(entry(index));
    };
    engine::tween::run(wheel, kSpinSeconds, turn).ease(engine::Curve::outCubic).onComplete(*this, land);
}

Routine SpinnerWheelLights::blink() {
    // Bulbs with an even index start dark and those with an odd one lit. The loop has no end of
    // its own.
    for (bool toggle = node().siblingIndex() % 2 == 0;; toggle = !toggle) {
        lightOn.setActive(!toggle);
        co_await engine::seconds(kBlinkSeconds);
    }
}
