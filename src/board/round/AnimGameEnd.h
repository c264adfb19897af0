// The confetti of a won round, in three volleys.
#pragma once

#include "core/MonoBehave.h"

class AnimGameEnd : public MonoBehave {
public:
    /// Returns the seconds until the last piece is gone.
    float launch();
};
