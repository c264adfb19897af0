/*
 * Puts the level below the current one in the text and starts a delayed roll to the current one,
 * anew at each enabling.
 */
#include "backend/progression/LevelUpCountAnimator.h"

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"

namespace {

/// The frame's bars are full by then.
constexpr float kSecondsBeforeRoll = 2;

}  // namespace

void LevelUpCountAnimator::UpdatePlayerCount() {
    const auto shown = [this](int level) {
        return withLevelText ? Ext::tr("NOS#Level {0}", level) : std::to_string(level);
    };
    const int level = static_cast<int>(MonoBehave::main().me->GetGameLevel());
    const std::string reached = shown(level);
    // At level 7 an active node starts from 6, while an inactive one gets 7 at once.
    text.setText(activeInHierarchy() ? shown(level - 1) : reached);
    wait_.stop();
    wait_ = start(Util::coruDelay([this, reached] { StartSmoothAnim(reached); }, kSecondsBeforeRoll));
}
