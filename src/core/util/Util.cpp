/*
 * Writes log messages, turns milliseconds into clock texts and answers questions about the device.
 * The formatting overloads in the header end in the plain log functions here, which write a
 * finished message without reading its braces again. The clock functions share `Duration`, so they
 * agree on how a time is cut.
 */
#include "core/util/Util.h"

#include <algorithm>

#include "core/util/BLOB.h"
#include "core/util/Ext.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

using engine::log::Level;

namespace {

constexpr float kLargestPhoneInches = 6.5f;

// Both parts are cut, not rounded: 65239 ms gives 65 s and 23 hundredths.
struct Duration {
    int seconds;
    int hundredths;

    /// A clock that has just run out shows zero.
    explicit Duration(int millis) : seconds(std::max(millis, 0) / 1000), hundredths(std::max(millis, 0) % 1000 / 10) {}
};

}  // namespace

void Util::log(std::string_view message) {
    engine::log::write(Level::Info, std::string(message));
}

void Util::debug(std::string_view message) {
    engine::log::write(Level::Debug, std::string(message));
}

void Util::warn(std::string_view message) {
    engine::log::write(Level::Warning, std::string(message));
}

void Util::err(std::string_view message) {
    engine::log::write(Level::Error, std::string(message));
}

void Util::logPassFail(std::string_view prefix, bool pass) {
    log("{0} [{1}]", prefix, pass ? "pass" : "fail");
}

// The time is logged after a failure too, because both handlers fall through to the last line.
void Util::timed(std::string_view label, const std::function<void()>& step) {
    const float start = BLOB::seconds();
    try {
        step();
    } catch (const std::exception& caught) {
        warn("######## exception: {0} - {1}", label, caught.what());
    } catch (...) {
        warn("######## exception: {0} - {1}", label, "unknown");
    }
    debug("{0,-20} took {1:00.000} seconds...", label, BLOB::seconds() - start);
}

// The hours appear at 3600000 ms, as "01:00:00". They are not wrapped into days, so 100 hours give
// "100:00:00".
std::string Util::fmtDurShort(int millis) {
    const int seconds = Duration(millis).seconds;
    const int minutes = seconds / 60;
    if (minutes < 60) return format("{0:D2}:{1:D2}", minutes, seconds % 60);
    return format("{0:D2}:{1:D2}:{2:D2}", minutes / 60, minutes % 60, seconds % 60);
}

std::string Util::fmtDurLong(int millis) {
    const std::string separator = engine::numbers::decimalSeparator(Ext::culture());
    return format("{0}{1}{2:D2}", fmtDurShort(millis), separator, Duration(millis).hundredths);
}

// 1499 ms has 49 hundredths and gives 1, while 1500 ms gives 2. A negative time gives 0.
int Util::fmtDurLongForSecond(int millis) {
    const Duration duration(millis);
    return duration.seconds + (duration.hundredths >= 50 ? 1 : 0);
}

bool Util::hasNet() {
    return engine::platform().device().reachable();
}

float Util::deviceDiagonalSizeInInches() {
    return engine::platform().device().diagonalInches();
}

bool Util::isTablet() {
    return deviceDiagonalSizeInInches() > kLargestPhoneInches;
}

// The returned function owns the action, and an empty action makes it do nothing.
std::function<void(bool)> Util::runIf(std::function<void()> action) {
    return [action = std::move(action)](bool yes) {
        if (yes && action) action();
    };
}
