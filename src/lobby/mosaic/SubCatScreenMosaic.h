// The direct choice of the next mosaic level's word category.
#pragma once

#include "lobby/categories/CategoryScreen.h"

class SubCatScreenMosaic : public CategoryScreen {
public:
    void onAsFrameWillPush(bool byPop) override;

private:
    void loadCats();
};
