/*
 * Draws one random velocity for each child when created, then moves the children by it on every
 * frame and sends those that pass the ceiling back to the bottom.
 */
#include "lobby/widgets/LobbyProcAnim.h"

#include "engine/scene/Scene.h"
#include "puzzle/rules/GlobalRandom.h"

namespace {

// Canvas units a second.
constexpr float kSideways = 1;
constexpr float kSlowestRise = 10;
constexpr float kFastestRise = 40;
/// A picture that passes this height starts again as far below.
constexpr float kCeiling = 2000;

}  // namespace

void LobbyProcAnim::onCreate() {
    node().setAmbient(true);
    while (velocities.size() < trImages.size()) {
        const float x = GlobalRandom::drawFloat(-kSideways, kSideways);
        velocities.push_back({x, GlobalRandom::drawFloat(kSlowestRise, kFastestRise)});
    }
}

void LobbyProcAnim::onUpdate() {
    for (std::size_t i = 0; i < trImages.size(); ++i) {
        Vec2 position = trImages[i]->position() + velocities[i] * engine::deltaTime();
        // Only the height is reset. The 4000 units take 100 seconds at 40 a second and 400 at 10.
        if (position.y > kCeiling) position.y = -kCeiling;
        trImages[i]->setPosition(position);
    }
}
