/*
 * Ties a tile to the puzzle option of its mode and, on being enabled, writes that option's
 * capitalised name and icon on it.
 */
#include "lobby/tiles/CategoryItem.h"

#include "core/Hierarchy.h"
#include "puzzle/Logic.h"

namespace {

PuzzleMode modeOf(const Node& tile) {
    if (const auto mode = enumFromName<PuzzleMode>(tile.data("mode"))) return *mode;
    throw engine::SceneError(tile.path() + ": data-mode names no play mode");
}

}  // namespace

CategoryItem::CategoryItem() : mode(modeOf(node())) {
    refreshSpec();
}

void CategoryItem::refreshSpec() {
    spec = hierarchy().logic->puzzleSpecByMode(mode);
    if (!spec) throw engine::SceneError(node().path() + ": the mode has no option");
}

void CategoryItem::onEnable() {
    if (!dirtyLanguageChecked()) return;
    // Looked up afresh, since `spec` may be on loan to another option while name and icon must
    // stay the mode's own.
    const PuzzleOption& own = *hierarchy().logic->puzzleSpecByMode(mode);
    if (txtName) txtName->setText(own.trNameCapital());
    if (imgMode) imgMode->setPicture(own.theme->spriteIcon);
}
