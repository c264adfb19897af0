/*
 * Adds up game time frame by frame, and derives the tick counter and the date from real time or
 * the system's date. Skipped seconds count towards real time and the date, a date that was set
 * only towards the date.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/platform/PlatformOptions.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

double steadySeconds() {
    return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime systemDate() {
    const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return DateTime::fromEpochMilliseconds(chrono::duration_cast<chrono::milliseconds>(sinceEpoch).count());
}

std::int64_t toMilliseconds(double seconds) {
    return std::llround(seconds * TimeSpan::kSecond);
}

}  // namespace

// `steadyStart_` has to stay declared before `firstTick_`, which is made from it when no seed is
// given. A given `now` stops the date from following the system's.
Clock::Clock(const PlatformOptions& options)
    : headless_(options.headless),
      steadyStart_(steadySeconds()),
      firstTick_(options.tickSeed.value_or(static_cast<std::int32_t>(toMilliseconds(steadyStart_)))),
      firstDate_(options.now.value_or(systemDate())),
      followsSystemDate_(!options.headless && !options.now) {}

void Clock::advance(double seconds) {
    time_ += seconds;
    deltaTime_ = static_cast<float>(seconds);
    ++frameCount_;
}

double Clock::realTime() const {
    return skipped_ + (headless_ ? time_ : steadySeconds() - steadyStart_);
}

std::int32_t Clock::tickCount() const {
    // The sum is made in 64 bits and then cut to 32, so 2147483647 is followed by -2147483648.
    return static_cast<std::int32_t>(firstTick_ + toMilliseconds(realTime()));
}

DateTime Clock::utcNow() const {
    const DateTime date = followsSystemDate_ ? systemDate().addSeconds(skipped_) : firstDate_.addSeconds(realTime());
    return DateTime::fromEpochMilliseconds(date.epochMilliseconds() + dateShift_);
}

void Clock::setDate(DateTime utc) {
    // Adds to earlier shifts, as `utcNow` already contains them: a clock at 5000 with a shift of
    // 4000, set to 6000, gets 5000.
    dateShift_ += utc.epochMilliseconds() - utcNow().epochMilliseconds();
}

DateTime Clock::toLocal(DateTime utc) const {
    const std::time_t seconds = utc.epochSeconds();
    std::tm local{};
    return localtime_r(&seconds, &local) ? utc.addSeconds(static_cast<double>(local.tm_gmtoff)) : utc;
}

}  // namespace engine
