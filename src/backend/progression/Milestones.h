// The definitions of the achievements and of the quests' banners.
#pragma once

#include <vector>

#include "backend/progression/Milestone.h"

struct Milestones {
    /// Reads scene/achievements.json. Throws when it is damaged.
    Milestones();

    std::vector<Milestone::Operator> items;
};
