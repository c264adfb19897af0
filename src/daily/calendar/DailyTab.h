// The button above a mode's categories that leads to its daily puzzles.
#pragma once

#include "core/MonoBehave.h"

class PuzzleOption;

class DailyTab : public MonoBehave {
public:
    void load(PuzzleOption& /*option*/) {}  // PENDING: show today
};
