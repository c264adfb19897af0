// Game time, real time and the date. When headless, all of them move only with `advance`.
#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

namespace engine {

struct PlatformOptions;

class Clock {
public:
    explicit Clock(const PlatformOptions& options);

    /// Starts a frame that comes `seconds` after the last.
    void advance(double seconds);

    /// Seconds of game time: the sum of all frames.
    float time() const { return static_cast<float>(time_); }
    /// The same without the rounding that a float shows after some hours.
    double preciseTime() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    int frameCount() const { return frameCount_; }

    /// Seconds since the start, also those between frames and while the game is paused.
    double realTime() const;
    /// A millisecond counter with an arbitrary start. It wraps around.
    std::int32_t tickCount() const;

    DateTime utcNow() const;
    DateTime localNow() const { return toLocal(utcNow()); }
    DateTime toLocal(DateTime utc) const;

    /// Moves real time and the date on without a frame, as when the device has slept.
    void skip(double seconds) { skipped_ += seconds; }
    /// Sets the date, forwards or back, as the network does to a device's clock. Game and real time go on as before.
    void setDate(DateTime utc);

private:
    bool headless_;
    double steadyStart_;
    std::int32_t firstTick_;
    DateTime firstDate_;
    bool followsSystemDate_;
    double time_ = 0;
    double skipped_ = 0;
    /// Milliseconds by which the date has been set.
    std::int64_t dateShift_ = 0;
    float deltaTime_ = 0;
    int frameCount_ = 0;
};

}  // namespace engine
