// The dialog layer's getters. Only this file of it knows the dialogs.
#include "core/dialogs/Popup.h"
#include "core/dialogs/PopupConfirm.h"
#include "core/dialogs/PopupMsg.h"
#include "core/dialogs/PopupYesNo.h"
#include "lobby/pregame/PopupBoardInfo.h"
#include "lobby/pregame/PopupDifficulty.h"
#include "lobby/pregame/PreGameDialogs.h"
#include "lobby/prizes/PopupClaimGift.h"
#include "lobby/settings/PopupColors.h"
#include "lobby/settings/TickPickers.h"
#include "multiplayer/friends/PopupChallangeFriend.h"
#include "multiplayer/screens/PopupGameResultMulti.h"
#include "multiplayer/screens/PopupWaiting.h"
#include "services/social/PopupFacebook.h"

// Gives typed access to the dialogs by pairing each class with the name of its template. The
// getters go through the private dialog<T>, which hands trDialogs and the name to kept_, so they
// all share one store and one parent. Here the name comes from the class's own kTemplate, while
// the other getters spell it out.
PopupMsg& Popup::popupMsg() {
    return dialog<PopupMsg>();
}

// Callers share the kept dialog, so a second load replaces the texts and the answer callback of
// the first.
PopupYesNo& Popup::popupYesNo() {
    return dialog<PopupYesNo>("core/PopupYesNo");
}

// Shared in the same way: loading it anew, as the forced update does, drops the callback that was
// set before.
PopupConfirm& Popup::popupConfirm() {
    return dialog<PopupConfirm>("core/PopupConfirm");
}

PopupChallangeFriend& Popup::popupChallangeFriend() {
    return dialog<PopupChallangeFriend>("multiplayer/PopupChallangeFriend");
}

PopupWaiting& Popup::popupWaiting() {
    return dialog<PopupWaiting>("multiplayer/PopupWaiting");
}

PopupColors& Popup::popupColors() {
    return dialog<PopupColors>("lobby/PopupColors");
}

PopupFonts& Popup::popupFonts() {
    return dialog<PopupFonts>("lobby/PopupFonts");
}

PopupLanguages& Popup::popupLanguages() {
    return dialog<PopupLanguages>("lobby/PopupLanguages");
}

PopupDifficulty& Popup::popupDifficulty() {
    return dialog<PopupDifficulty>("lobby/PopupDifficulty");
}

PopupBoardInfo& Popup::popupBoardInfo() {
    return dialog<PopupBoardInfo>("lobby/PopupBoardInfo");
}

PopupFacebook& Popup::popupFacebook() {
    return dialog<PopupFacebook>("services/PopupFacebook");
}

PopupClaimGift& Popup::popupClaimGift() {
    return dialog<PopupClaimGift>("lobby/PopupClaimGift");
}

PopupPreGameForProgress& Popup::popupPreGameForProgress() {
    return dialog<PopupPreGameForProgress>("lobby/PopupPreGameForProgress");
}

// The getter's name differs from the class and template that it returns, so search for
// PopupAdventureNew to find the dialog.
PopupAdventureNew& Popup::popupNewMode() {
    return dialog<PopupAdventureNew>("lobby/PopupAdventureNew");
}

PopupGameResultMulti& Popup::popupGameResultMulti() {
    return dialog<PopupGameResultMulti>("multiplayer/PopupGameResultMulti");
}
