// The dialog layer's getters of the result dialogs.
#include "board/results/PopUpGameResultAdventureGroupG.h"
#include "board/results/PopUpGameResultDailyGroupG.h"
#include "board/results/PopUpGameResultForTutorial.h"
#include "board/results/PopUpGameResultGroupG.h"
#include "board/results/PopupGameResult.h"
#include "board/results/PopupGameResultAdventure.h"
#include "board/results/PopupGameResultChallange.h"
#include "board/results/PopupGameResultChallangeGroupG.h"
#include "board/results/PopupGameResultDaily.h"
#include "core/dialogs/Popup.h"

// Ties each result dialog's class to the path of its layout, and leaves the rest to the dialog
// template. Class and path must belong together, because the classes look up their buttons, texts
// and rows by name in the layout. A change to one of those names therefore has to be made in both
// places.
PopUpGameResultForTutorial& Popup::popupGameResultTutorial() {
    return dialog<PopUpGameResultForTutorial>("results/PopUpGameResultForTutorial");
}

PopupGameResult& Popup::popupGameResult() {
    return dialog<PopupGameResult>("results/PopupGameResult");
}

PopUpGameResultGroupG& Popup::popupGameResultGroupG() {
    return dialog<PopUpGameResultGroupG>("results/PopUpGameResultGroupG");
}

// DailyResult::current() chooses between this dialog and the one of group G and returns either as
// a DailyResult, so both must stay derived from it.
PopupGameResultDaily& Popup::popupGameResultDaily() {
    return dialog<PopupGameResultDaily>("results/PopupGameResultDaily");
}

PopUpGameResultDailyGroupG& Popup::popupGameResultDailyGroupG() {
    return dialog<PopUpGameResultDailyGroupG>("results/PopUpGameResultDailyGroupG");
}

PopupGameResultChallange& Popup::popupGameResultChallange() {
    return dialog<PopupGameResultChallange>("results/PopupGameResultChallange");
}

// This class looks for its next button as `buttonRight`, where the other level results look for
// `btnNextLevel`.
PopupGameResultChallangeGroupG& Popup::popupGameResultChallangeGroupG() {
    return dialog<PopupGameResultChallangeGroupG>("results/PopupGameResultChallangeGroupG");
}

PopupGameResultAdventure& Popup::popupGameResultAdventure() {
    return dialog<PopupGameResultAdventure>("results/PopupGameResultAdventure");
}

PopUpGameResultAdventureGroupG& Popup::popupGameResultAdventureGroupG() {
    return dialog<PopUpGameResultAdventureGroupG>("results/PopUpGameResultAdventureGroupG");
}
