/*
 * Announces the mosaic mode with one of two sets of buttons, depending on whether the mode is
 * still locked. Play closes the frame and lets a one-time callback open the mosaic after it has
 * gone.
 */
#include "lobby/mosaic/PopupWhatsNewMosaic.h"

#include "core/Hierarchy.h"
#include "core/util/Ext.h"
#include "lobby/newLobby.h"
#include "lobby/tiles/LockedModeFrame.h"
#include "puzzle/Logic.h"

PopupWhatsNewMosaic::PopupWhatsNewMosaic() {
    Ext::onClickAdd(btnPlay, [this] { OpenMosaicSpinner(); });
    Ext::onClickAdd(btnSkip, [this] { Close(); });
    Ext::onClickAdd(btnNext, [this] { Close(); });
}

void PopupWhatsNewMosaic::onAsFrameWillPush(bool /*byPop*/) {
    const bool locked = LockedModeFrame::locks(*hierarchy().logic->puzzleSpecByMode(PuzzleMode::mosaic));
    btnPlay.setActive(!locked);
    btnSkip.setActive(!locked);
    btnNext.setActive(locked);
}

void PopupWhatsNewMosaic::OpenMosaicSpinner() {
    // Tested before the callback is added: otherwise a tap that Close ignores would leave one
    // waiting.
    if (!isFrameTop()) return;
    delHideOnce.add(*this, [] {
        // The player may have opened something else while this frame slid away.
        if (!hierarchy().newLobby->hasBackKey()) return;
        hierarchy().newLobby->ChangeActiveCategoryItem(PuzzleMode::mosaic);
        hierarchy().newLobby->OpenSubCategoryForActiveCategory();
    });
    // Comes last, so the callback is in place before the frame starts to hide.
    Close();
}

void PopupWhatsNewMosaic::Close() {
    if (isFrameTop()) asFramePop();
}
