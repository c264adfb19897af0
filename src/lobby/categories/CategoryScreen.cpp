/*
 * Gives its derived screens a tile grid with more columns on tablets, a header coloured and named
 * after the lobby's active mode, and a way back.
 */
#include "lobby/categories/CategoryScreen.h"

#include "core/Hierarchy.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "lobby/newLobby.h"
#include "puzzle/PuzzleOption.h"

namespace {

constexpr int kPhoneColumns = 3;
constexpr int kTabletColumns = 4;

}  // namespace

CategoryScreen::CategoryScreen() {
    Ext::onClickAdd(find<Button>("btnHeaderBack"), [this] { back(); });
    Util::makeFlexibleGrid(scrollCat.content().require<engine::GridLayout>(),
                           Util::isTablet() ? kTabletColumns : kPhoneColumns, true, false,
                           engine::scene().canvasSize().x);
}

PuzzleOption& CategoryScreen::activeOption() {
    return *hierarchy().newLobby->activeCategory();
}

void CategoryScreen::showHeader() {
    imgHeaderBackround.setColor(activeOption().themeForLobby->color);
    txtHeaderCategory.setText(activeOption().trNameCapital());
}

void CategoryScreen::clear(engine::ScrollView& list) {
    list.content().destroyChildren();
    list.setOffset(0);
}

void CategoryScreen::back() {
    // Pending routines and timed calls end even when this frame is not on top; the pop depends on
    // that check, so that no other frame is removed instead.
    stopRoutines();
    cancelTimedCalls();
    if (isFrameTop()) asFramePop();
}
