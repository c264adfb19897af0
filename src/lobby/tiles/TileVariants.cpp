/*
 * Connects the press of each kind of tile to what it starts. The base constructor has found the
 * mode's option by then, and each constructor here adds its own `press` to the button. A press
 * hands the tile to the lobby, and the daily one goes on to the calendar.
 */
#include "lobby/tiles/TileVariants.h"

#include "core/Hierarchy.h"
#include "core/dialogs/ScrollingText.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/calendar/Calendar.h"
#include "lobby/newLobby.h"
#include "lobby/tiles/LockedModeFrame.h"
#include "puzzle/PuzzleOption.h"
#include "services/Analytics.h"

CategoryItemButtonForABTest::CategoryItemButtonForABTest() {
    if (Node* overlay = findOptional("lockedModeFrame")) {
        // `spec` is not null here: the base constructor throws when the mode has no option.
        _lockedModeFrame = &overlay->add<LockedModeFrame>(node(), *spec);
    }
    Ext::onClickAdd(btnPlay, [this] { press(); });
}

void CategoryItemButtonForABTest::onEnable() {
    CategoryItem::onEnable();
    // An open lock is hidden and hears of nothing, but deleting the account shuts it again.
    if (_lockedModeFrame && _lockedModeFrame->IsLocked()) _lockedModeFrame->UpdateLockStatus();
}

void CategoryItemButtonForABTest::press() {
    if (_lockedModeFrame && _lockedModeFrame->IsLocked()) {
        _lockedModeFrame->AnimateLockedStatus();
        return;
    }
    hierarchy().newLobby->selectCategoryLate(*this);
}

ZenModeOnlyCategoryItem::ZenModeOnlyCategoryItem() {
    Ext::onClickAdd(btnPlay, [this] { press(); });
}

void ZenModeOnlyCategoryItem::onEnable() {
    CategoryItem::onEnable();
    // Levels are shown counting from one, so a level of 0 reads as 1.
    levelText.setText(Ext::tr("NOS#Map Level {0}", newLobby::levelOf(PuzzleMode::zen) + 1));
}

void ZenModeOnlyCategoryItem::press() {
    hierarchy().newLobby->activeCategoryItem = this;
    hierarchy().newLobby->toProgressGames();
}

DailyButtonForABTest::DailyButtonForABTest() {
    Ext::onClickAdd(btnPlay, [this] { press(); });
}

void DailyButtonForABTest::press() {
    // Needed before the check and the calendar below, which both read `spec`.
    refreshSpec();
    hierarchy().newLobby->activeCategoryItem = this;
    // An option without a daily overview gets the same notice as a missing connection. The tile
    // stays the active one in both cases.
    if (!Util::hasNet() || !spec->dailyOverview) {
        hierarchy().scrollingText().noConnection();
        return;
    }
    Analytics::evToCalendar(nameOf(mode));
    hierarchy().calendar().load(*spec, true);
}
