/*
 * Turns each picture into a step, a function that places it for the current moment, and runs all
 * steps on every frame with the current scale. The steps are made once, on creation, and remember
 * where their picture stood then. Swaying and bouncing are computed from the game time and that
 * resting place, so they cannot drift; only the rotation builds on the frame before.
 */
#include "lobby/widgets/MainIconAnim.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Scene.h"
#include "puzzle/rules/GlobalRandom.h"

namespace {

struct Range {
    float min;
    float max;

    float draw() const { return GlobalRandom::drawFloat(min, max); }
};
constexpr Range kOrbitPivot{-0.6f, 0.3f};
constexpr Range kRotorSpeed{10, 30};
constexpr Range kTiltRate{0.05f, 0.2f};
constexpr Range kTiltReach{5, 20};
constexpr float kBackgroundRate = 0.2f;
constexpr Range kBackgroundReach{35, 45};

constexpr float bounceTx = 1.2f;
constexpr float bounceTy = 1.2f;
constexpr float bounceKx = 20;
constexpr float bounceKy = 20;

// A full swing takes 2 / rate seconds: at 0.2 it lasts 10 seconds and first peaks after 2.5.
float wave(float rate) {
    return std::sin(std::numbers::pi_v<float> * engine::gameTime() * rate);
}

}  // namespace

void MainIconAnim::load() {
    node().setAmbient(true);
    for (Node* image : find("imgRotateOfCenter").children()) {
        const float pivot = kOrbitPivot.draw();
        image->setPivot({pivot, pivot});
        funcs.push_back(mkRotor(*image, kRotorSpeed.draw()));
    }
    for (Node* image : find("imgRotate").children()) funcs.push_back(mkRotor(*image, kRotorSpeed.draw()));
    for (Node* image : find("imgTilt").children()) {
        // Drawn before the call, because C++ leaves the order of arguments open and the two draws
        // could change places.
        const float rate = kTiltRate.draw();
        funcs.push_back(mkTilt(*image, rate, kTiltReach.draw()));
    }
    funcs.push_back(mkTilt(imgBG, kBackgroundRate, kBackgroundReach.draw()));
    funcs.push_back(mkBounce(imgIcon.node()));
}

void MainIconAnim::onUpdate() {
    for (const Step& step : funcs) step(kscale);
}

// The steps scale their pictures instead of resizing them, which would lay the page out again on every frame.

MainIconAnim::Step MainIconAnim::mkRotor(Node& image, float degreesPerSecond) {
    return [&image, degreesPerSecond, base = image.position()](float s) {
        image.setScale(s);
        image.setPosition(base * s);
        // Kept below a full turn, so that the angle does not grow and lose precision.
        image.setRotation(std::fmod(image.rotation() + engine::deltaTime() * degreesPerSecond, 360.f));
    };
}

MainIconAnim::Step MainIconAnim::mkTilt(Node& image, float tx, float kx) {
    return [&image, tx, kx, base = image.position()](float s) {
        image.setScale(s);
        image.setPosition((base + Vec2{kx * wave(tx), 0}) * s);
    };
}

MainIconAnim::Step MainIconAnim::mkBounce(Node& image) {
    return [&image, base = image.position(), size = image.size()](float s) {
        // The lift also drives the stretch below, so the picture is tallest at its highest point.
        const float lift = bounceKy * wave(bounceTy);
        image.setPosition((base + Vec2{0, lift}) * s);
        // The negative rate makes the width shrink while the height grows. For a picture of 200 by
        // 200 at the top of the wave, the lift is 20, the width 0.9 and the height 1.1 times the
        // normal. The size is a divisor and must not be zero.
        image.setScale(Vec2{1 + bounceKx * wave(-bounceTx) / size.x, 1 + lift / size.y} * s);
    };
}
