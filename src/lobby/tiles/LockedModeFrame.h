// The lock over a mode tile, which opens when the player's game level reaches the mode's.
#pragma once

#include "core/MonoBehave.h"

class PuzzleOption;

/// It sits on the overlay, which hides once the mode is open.
class LockedModeFrame : public MonoBehave {
public:
    LockedModeFrame(Node& tile, const PuzzleOption& option);

    /// Whether the player has yet to reach this mode.
    static bool locks(const PuzzleOption& option);
    bool IsLocked() const { return locks(option_); }
    void CheckLockStatus();
    void UpdateLockStatus();
    /// Tells the player that a level is missing.
    void AnimateLockedStatus();

private:
    void onEnable() override { CheckLockStatus(); }
    Routine AnimateUnlocking();
    void floatAway();
    void celebrate();

    const PuzzleOption& option_;
    Image& categoryIcon;
    Node& categoryButtonObject;
    Text& categoryNameText;
    Text& levelText = find<Text>("levelText");
    const Vec2 restingPosition_ = node().position();
    bool isLocked = false;
};
