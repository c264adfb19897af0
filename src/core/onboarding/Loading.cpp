#include "core/onboarding/Loading.h"

#include <algorithm>
#include <cmath>

#include "core/anim/Twe.h"
#include "core/util/BLOB.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Scene.h"

namespace {

// Seconds. The player waits for none of it: the screen is up as soon as the game is, and gone soon after, with the
// card and its letters popped in and the title typed.
constexpr float kClipSpeed = 3;
constexpr float kLongest = 0.35f;
constexpr float kTypingDelay = 0.05f;
constexpr float kTypingDur = 0.25f;
constexpr float kPulseDur = 1;

constexpr float kPulseStrength = 0.2f;

}  // namespace

void Loading::load() {
    Util::debug("loading screen reached in {0} seconds", BLOB::seconds());
    txtMain.setText(Ext::tr("LOADING#LUMIGRID"));
    animator.setSpeed(kClipSpeed);
    durMax = std::min(animator.length() / kClipSpeed, kLongest) + engine::gameTime();
    setActive(true);
    start(coruTxtFoundAnim(kTypingDur, kTypingDelay));
}

bool Loading::inProgress() const {
    return engine::gameTime() < durMax;
}

void Loading::releasePictures(const Node& root) {
    if (auto* image = root.get<Image>(); image && !image->picture().empty()) image->setPicture({});
    for (const Node* child : root.children()) releasePictures(*child);
}

Routine Loading::coruTxtFoundAnim(float duration, float delay) {
    const std::u32string title = engine::utf8::decode(txtMain.text());
    txtMain.setText({});
    co_await engine::seconds(delay);
    co_await engine::over(duration, [this, title](float k) {
        const auto typed = static_cast<std::size_t>(std::nearbyint(k * static_cast<float>(title.size())));
        txtMain.setText(engine::utf8::encode(title.substr(0, typed)));
    });
    co_await engine::over(
        kPulseDur, [this](float k) { txtMain.node().parent()->setScale(1 + kPulseStrength * Twe::sineRamp(k)); });
}
