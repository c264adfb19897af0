// The pictures of the reveal mode, each of which chooses itself whenever it is shown.
#pragma once

#include "core/MonoBehave.h"

/// The picture under the letters: the next of the series after each round, and the last from then on.
class RevealModeBackground : public MonoBehave {
protected:
    void onEnable() override;
};

/// The mode's logo: `data-pt` in Portuguese, `data-en` in every other language.
class EventNameImageAdjuster : public MonoBehave {
protected:
    void onEnable() override;
};
