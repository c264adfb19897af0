// A daily card's number of players. It starts a little below the true number and creeps up to it, never beyond.
#pragma once

#include "core/anim/TextAnimator.h"

class TotalPlayerFakeCountAnimator : public TextAnimator {
public:
    /// The count only ever grows.
    void UpdatePlayerCount(int totalPlayerCount, int playerRank, int dayIndex);

private:
    void onEnable() override;

    Routine creepUp();

    int _fakeCount = 0;
    int _totalPlayerCount = 0;
    int dayIndex_ = 0;
    RoutineHandle creeping_;
};
