// Congratulates a new player on the first round, and offers a second one or the lobby.
#pragma once

#include "board/results/ResultDialog.h"

class PopUpGameResultForTutorial : public ResultDialog {
public:
    PopUpGameResultForTutorial();

    void load(const Puzzle& /*puzzle*/, int /*words*/, int /*millis*/, const FatUser& /*fu*/, float /*dxp*/) {
        present(true);
    }

private:
    void Restart();
};
