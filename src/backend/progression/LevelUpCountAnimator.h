// Shows the game level before the last one, and a moment later rolls on to the new one.
#pragma once

#include <string>

#include "core/anim/TextAnimator.h"

class LevelUpCountAnimator : public TextAnimator {
public:
    const bool withLevelText = node().dataFlag("with-level-text");

    void UpdatePlayerCount();

private:
    void onEnable() override { UpdatePlayerCount(); }

    engine::RoutineHandle wait_;
};
