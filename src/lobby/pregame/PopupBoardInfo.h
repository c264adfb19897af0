// The card that names a level's rules before its round begins.
#pragma once

#include <functional>

#include "core/dialogs/PopupBase.h"

class Puzzle;
struct PuzzleTheme;

class PopupBoardInfo : public PopupBase {
public:
    PopupBoardInfo();

    /// `level` counts from 0. `action` runs once the player has pressed play and the card has gone; guard it with
    /// its owner's `Lifetime`.
    void load(const Puzzle& puzzle, const PuzzleTheme& theme, int level, std::function<void()> action);
    void next();
    void postHide() override;

private:
    Text& txtLevel = find<Text>("txtLevel");
    Text& txtInfoUpper = find<Text>("txtInfoUpper");
    Text& txtInfoLower = find<Text>("txtInfoLower");
    Image& imgIcon = find<Image>("imgIcon");
    Image& imgGradientBG = find<Image>("imgGradientBG");
    Button& btnPlay = find<Button>("btnPlay");
    std::function<void()> fnNext;
    bool goNext = false;
};
