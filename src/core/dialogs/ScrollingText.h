// The toast: a short notice that grows in the middle of the screen and stays until it is tapped.
#pragma once

#include <string>

#include "core/frames/FrameBase.h"

/// It is shown without being pushed.
class ScrollingText : public FrameBase {
public:
    /// Replaces a toast that is showing.
    void load(const std::string& text);
    void noConnection();
    void ShowTryAgainLaterPopUp();
    void dismiss() { canDismiss = true; }

private:
    void onCreate() override;

    Routine present();
    void grownTo(float k);

    Node& trMain = find("trMain");
    Button& btnDismiss = find<Button>("btnDismiss");
    Image& imgMiddle = find<Image>("imgMiddle");
    Image& imgBackground = find<Image>("imgBackground");
    Text& txtMiddle = find<Text>("txtMiddle");
    const Color colorBGDefault = imgBackground.color();
    const Color colorMiddle_ = imgMiddle.color();
    bool canDismiss = false;
};
