// Base of the dialogs. The dialog layer, `Popup`, shows them and tells them what happens.
#pragma once

#include "core/MonoBehave.h"
#include "core/frames/HideOnce.h"

class PopupBase : public MonoBehave {
public:
    /// The back key and a tap on the backdrop close it.
    bool hideByBackKey = node().dataFlag("back");
    /// It sounds when it opens, and when the back key or the backdrop closes it.
    bool sfxShowHide = node().data("sound") != "false";
    /// The panel that slides and swings.
    Node& trMain = find("trMain");
    HideOnce delHideOnce;

    void showAnimated();
    /// Hides the layer's current dialog, whichever that is.
    static void hideAnimated();

    static bool isInteractable();
    /// Current, and done sliding in.
    bool isCurrentPopup() const;
    bool isCurrentAndShown() const { return isCurrentPopup(); }
    bool applyHideOnceChecked() { return delHideOnce.run(); }

    /// It has slid in and takes presses.
    virtual void postShow() {}
    virtual void postHide() {}
    // Called before the hide that they start.
    virtual void pressedBackKey() {}
    virtual void pressedBackground() {}
};
