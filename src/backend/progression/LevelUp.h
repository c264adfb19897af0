// Celebrates a new experience level and pays its coins. It is shown over the frames, and closes by itself or at a tap
// on Continue.
#pragma once

#include "core/frames/FrameBase.h"

class LevelUp : public FrameBase {
public:
    LevelUp();

    void load(int level, int coins);

private:
    void onCreate() override;
    Routine closeLater();
    void close();

    Text& txtUpper = find<Text>("txtUpper");
    Text& txtLower = find<Text>("txtLower");
    Text& txtLevel = find<Text>("txtLevel");
    Text& txtNumber = find<Text>("txtNumber");
    Text& txtCoinCount = find<Text>("txtCoinCount");
    Text& txtCoins = find<Text>("txtCoins");
    Text& txtInfoSpend = find<Text>("txtInfoSpend");
    Node& trCoinSpawn = find("trCoinSpawn");
    RoutineHandle closing_;
};
