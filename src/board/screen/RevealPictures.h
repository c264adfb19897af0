// The pictures of the reveal mode, each of which chooses itself whenever it is shown.
#pragma once

#include "core/MonoBehave.h"

/// The picture under the letters: the next of the series after each round, and the last from then on.
class RevealModeBackground : public MonoBehave {
protected:
    void onEnable() override;
};

/// The mode's logo: its name in the current language, spelt in tiles of the word lines' colours.
class EventNameImageAdjuster : public MonoBehave {
public:
    static constexpr const char* kTile = "board/BoardHeader#LogoTile";

protected:
    void onEnable() override;
};
