// The rows that several result dialogs show. Each sits on the node of its definition in the kit.
#pragma once

#include <cstdint>

#include "core/MonoBehave.h"

class Progress;
class PuzzleOption;
class SlimUser;

/// A level's number and a bar that rises by the round's experience, `dxp` of a level. Its dialog must be showing.
class ExperienceRow : public MonoBehave {
public:
    ExperienceRow();

    void showLevel(std::uint32_t level);
    void rise(const SlimUser& player, float dxp);
    /// With a breath halfway.
    void riseInTwoLegs(const SlimUser& player, float dxp);

private:
    Routine coruXP(float xp0, float xp1);
    Routine leg(float from, float to);

    Text& txtLevel = find<Text>("txtLevel");
    Progress& progress;
};

/// The level that counts finished rounds, and the way to the next.
class GameLevelRow : public MonoBehave {
public:
    void show(const SlimUser& player);

private:
    Text& levelText = find<Text>("levelText");
    Image& levelBar = find<Image>("levelBar");
};

/// A mode's picture and name.
class ModeRow : public MonoBehave {
public:
    void show(const PuzzleOption& option);

private:
    Image& gameTypeImage = find<Image>("gameTypeImage");
    Text& gameTypeText = find<Text>("gameTypeText");
};
