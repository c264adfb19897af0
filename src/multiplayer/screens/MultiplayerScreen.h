// Where a match is looked for.
#pragma once

#include "core/frames/FrameBase.h"

class MultiplayerScreen : public FrameBase {};  // PENDING: the screen
