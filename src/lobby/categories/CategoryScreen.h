// What the two screens of word categories share: a header with the mode's name above a grid of tiles.
#pragma once

#include "core/frames/FrameBase.h"
#include "engine/ui/ScrollView.h"

class PuzzleOption;

class CategoryScreen : public FrameBase {
public:
    void back();

protected:
    CategoryScreen();

    static PuzzleOption& activeOption();
    void showHeader();
    /// Destroys the entries of a list and scrolls it to its top.
    static void clear(engine::ScrollView& list);

    engine::ScrollView& scrollCat = find<engine::ScrollView>("scrollCat");

private:
    Image& imgHeaderBackround = find<Image>("imgHeaderBackround");
    Text& txtHeaderCategory = find<Text>("txtHeaderCategory");
};
