// Celebrates a new game level of layout group G and pays its coins. It stays until the player goes on.
#pragma once

#include "core/frames/FrameBase.h"

class LevelUpGroupG : public FrameBase {
public:
    LevelUpGroupG();

    void load();
    void Hide();

private:
    void onCreate() override;
    Routine fillBars();

    Text& txtUpper = find<Text>("txtUpper");
    Text& txtCoin = find<Text>("txtCoin");
    Image& progressImage = find<Image>("progressImage");
    /// Runs ahead of the real bar.
    Image& fakeProgressImage = find<Image>("fakeProgressImage");
    Button& continueButton = find<Button>("continueButton");
    RoutineHandle filling_;
};
