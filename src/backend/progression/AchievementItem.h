// One row of the profile's list of achievements.
#pragma once

#include "backend/progression/Progress.h"

class Milestone;

class AchievementItem : public MonoBehave {
public:
    static constexpr const char* kTemplate = "progression/AchievementItem";

    Image& imgBadge = find<Image>("imgBadge");
    Text& txtLabel = find<Text>("txtLabel");
    Text& txtProgress = find<Text>("txtProgress");
    Progress& progress = attach<Progress>("progress");

    /// For a milestone that is not hidden.
    void load(const Milestone& milestone);
};
