/*
 * Lists the mosaic categories as tiles and rebuilds them on each push, while the header is set
 * only on a fresh one. A tap stores the category in the lobby before moving on, as the wheel's
 * play button does.
 */
#include "lobby/mosaic/SubCatScreenMosaic.h"

#include "core/Hierarchy.h"
#include "lobby/categories/CategoryTiles.h"
#include "lobby/newLobby.h"
#include "puzzle/PuzzleOption.h"

void SubCatScreenMosaic::onAsFrameWillPush(bool byPop) {
    if (!byPop) showHeader();
    loadCats();
}

void SubCatScreenMosaic::loadCats() {
    clear(scrollCat);
    for (const PuzzleSourcePtr& category : hierarchy().newLobby->mosaicCategories()) {
        // Holds its own copy of the pointer, because the loop's reference is gone by the time of a
        // tap.
        const auto play = [this, category] {
            if (!isFrameTop()) return;
            hierarchy().newLobby->_mosaicModeSubCat = category;
            hierarchy().newLobby->toProgressGames();
        };
        auto& tile = scrollCat.content().make<MosaicSubCatGridItem>("lobby/SubCatScreenMosaic#MosaicTile");
        tile.node().setName(category->type);
        tile.load(category->icon(), category->nameCapital, play, nameOf(activeOption().mode));
    }
}
