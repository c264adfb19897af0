// The lobby's page of statistics.
#pragma once

#include "core/frames/FrameBase.h"

class StatsScreen : public FrameBase {};  // PENDING: the page
