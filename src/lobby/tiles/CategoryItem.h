// The tile of one play mode. It sits on a button, and its `data-mode` names the mode.
#pragma once

#include "core/MonoBehave.h"
#include "puzzle/rules/PuzzleMode.h"

class PuzzleOption;

class CategoryItem : public MonoBehave {
public:
    CategoryItem();

    /// Takes the mode's own option again; the daily tab lends the active tile another one.
    void refreshSpec();

    const PuzzleMode mode;
    PuzzleOption* spec = nullptr;
    Button& btnPlay = node().require<Button>();

protected:
    void onEnable() override;

private:
    Text* txtName = findOptional<Text>("txtName");
    Image* imgMode = findOptional<Image>("categoryIcon");
};
