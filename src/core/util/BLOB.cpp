/*
 * Takes elapsed time, tick values and seeds from the platform's clock.
 */
#include "core/util/BLOB.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

float BLOB::seconds() {
    return static_cast<float>(engine::platform().clock().realTime());
}

std::int32_t BLOB::ticks() {
    constexpr std::int64_t kTicksPerMillisecond = 10'000;
    const engine::TimeSpan sinceYearOne = engine::platform().clock().localNow() - engine::DateTime::min();
    // Narrowing wraps about every 429 seconds (2^32 ticks), so a later value can be smaller or
    // negative.
    return static_cast<std::int32_t>(sinceYearOne.milliseconds * kTicksPerMillisecond);
}

std::int32_t BLOB::randomSeed() {
    return engine::platform().clock().tickCount();
}
