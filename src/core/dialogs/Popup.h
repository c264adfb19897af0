// The dialog layer: shows one dialog at a time over a dimmed backdrop, and keeps the dialogs it has made.
#pragma once

#include <string_view>

#include "core/MonoBehave.h"
#include "core/frames/KeptScreens.h"

class Ease;
class PopUpGameResultAdventureGroupG;
class PopUpGameResultDailyGroupG;
class PopUpGameResultForTutorial;
class PopUpGameResultGroupG;
class PopupAdventureNew;
class PopupBase;
class PopupBoardInfo;
class PopupChallangeFriend;
class PopupClaimGift;
class PopupColors;
class PopupConfirm;
class PopupDifficulty;
class PopupFacebook;
class PopupFonts;
class PopupGameResult;
class PopupGameResultAdventure;
class PopupGameResultChallange;
class PopupGameResultChallangeGroupG;
class PopupGameResultDaily;
class PopupGameResultMulti;
class PopupLanguages;
class PopupMsg;
class PopupPreGameForProgress;
class PopupWaiting;
class PopupYesNo;

class Popup : public MonoBehave {
public:
    /// The dialog that is shown, sliding in or sliding out.
    PopupBase* currentPopup = nullptr;

    /// A dialog is fully shown and takes presses.
    bool interactable() const { return activeSelf() && node().interactable(); }
    bool active() const { return activeSelf() && currentPopup != nullptr; }
    bool hiding() const { return hiding_; }

    /// Replaces a dialog that is shown, without its `postHide` and hide-once callbacks. One that was already sliding
    /// out still gets both.
    void showAnimated(PopupBase& dialog);
    /// With the short drop of the back key and the backdrop.
    void hideAnimated();
    /// With the long drop of a dialog's own buttons.
    void hideAnimatedLong();
    void pressedBackKey();
    void pressedBackground();

    // Each dialog is made, inactive, when it is first asked for.
    PopupMsg& popupMsg();
    PopupYesNo& popupYesNo();
    PopupConfirm& popupConfirm();
    PopupChallangeFriend& popupChallangeFriend();
    PopupWaiting& popupWaiting();
    PopupColors& popupColors();
    PopupFonts& popupFonts();
    PopupLanguages& popupLanguages();
    PopupDifficulty& popupDifficulty();
    PopupBoardInfo& popupBoardInfo();
    PopupFacebook& popupFacebook();
    PopupClaimGift& popupClaimGift();
    PopupPreGameForProgress& popupPreGameForProgress();
    PopupAdventureNew& popupNewMode();
    PopUpGameResultForTutorial& popupGameResultTutorial();
    PopupGameResult& popupGameResult();
    PopUpGameResultGroupG& popupGameResultGroupG();
    PopupGameResultDaily& popupGameResultDaily();
    PopUpGameResultDailyGroupG& popupGameResultDailyGroupG();
    PopupGameResultMulti& popupGameResultMulti();
    PopupGameResultChallange& popupGameResultChallange();
    PopupGameResultChallangeGroupG& popupGameResultChallangeGroupG();
    PopupGameResultAdventure& popupGameResultAdventure();
    PopUpGameResultAdventureGroupG& popupGameResultAdventureGroupG();

    /// A dialog that needs no getter of its own: made from its class's template (`static constexpr const char*
    /// kTemplate`) when first asked for, and kept.
    template <class T>
    T& dialog() {
        return dialog<T>(T::kTemplate);
    }

private:
    void onCreate() override;
    void onUpdate() override;

    void slide(Ease motion, Color from, Color to, float duration, std::function<void()> end);
    void postShow();
    void customSine(Node& panel, float duration);
    void hide(Ease motion);
    void postHide();
    void cutHideShort();

    template <class T>
    T& dialog(std::string_view templateName) {
        return kept_.get<T>(trDialogs, templateName);
    }

    Node& trDialogs = find("trDialogs");
    Button& btnTopBackground = find<Button>("btnTopBackground");
    Image& imgTopBackground = find<Image>("btnTopBackground");
    static constexpr Color color0 = Color::clear();
    const Color color1 = imgTopBackground.color();

    KeptScreens kept_;
    /// The slide or swing of the current dialog's panel.
    RoutineHandle motion_;
    bool hiding_ = false;
};
