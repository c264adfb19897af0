// The last 30 daily puzzles of one mode.
#pragma once

#include <functional>
#include <memory>

#include "core/frames/FrameBase.h"

class Puzzle;
class PuzzleOption;

class Calendar : public FrameBase {
public:
    // PENDING: the calendar
    void load(Node& /*caller*/, const std::function<void(std::shared_ptr<Puzzle>)>& /*toBoard*/, PuzzleOption& /*po*/,
              bool /*isFromTodaysDailyPuzzleButton*/) {}
};
