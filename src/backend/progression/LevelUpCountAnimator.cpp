#include "backend/progression/LevelUpCountAnimator.h"

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Util.h"

namespace {

/// The frame's bars are full by then.
constexpr float kSecondsBeforeRoll = 2;

}  // namespace

void LevelUpCountAnimator::UpdatePlayerCount() {
    const std::string levelPrefix = withLevelText ? "Level " : "";
    const int level = static_cast<int>(MonoBehave::main().me->GetGameLevel());
    const std::string reached = levelPrefix + std::to_string(level);
    text.setText(activeInHierarchy() ? levelPrefix + std::to_string(level - 1) : reached);
    wait_.stop();
    wait_ = start(Util::coruDelay([this, reached] { StartSmoothAnim(reached); }, kSecondsBeforeRoll));
}
