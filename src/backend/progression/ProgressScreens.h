// Shows the local player's level-ups and achievements: the level-up frames and the achievement toast.
#pragma once

#include "core/records/ProgressView.h"

class ProgressScreens final : public ProgressView {
public:
    /// The one the controller sets on its record.
    static ProgressScreens& instance();

    void levelReached(FatUser& player, bool groupG) override;
    void showLevelUp(std::uint32_t level, std::uint32_t coins) override;
    void showLevelUpGroupG() override;
    void showAchievement(const Milestone& milestone) override;
    void coinsChanged() override;
};
