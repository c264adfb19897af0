// Base frames of the side panels: profile, settings and daily quests.
#pragma once

#include "core/frames/FrameBase.h"

/// A frame that is shown by a push and hidden by a pop.
class RestoreCanvasGroup : public FrameBase {
public:
    void show() { asFramePush(); }
    static void hide() { asFramePop(); }
};

/// One with a close button and a tinted header: `<Header back-name="btnClose"/>`.
class SimplePanel : public RestoreCanvasGroup {
public:
    Button& btnClose = find<Button>("btnClose");
    Text& txtHeader = find<Text>("txtHeader");
    Image& imgHeaderBG = find<Image>("imgHeaderBG");
    /// Null when the template has none.
    Button* btnMenu = findOptional<Button>("btnMenu");

protected:
    /// A panel calls this first in its own.
    void onCreate() override;
};
