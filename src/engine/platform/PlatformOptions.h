// What the command line, or a test, decides about the platform before the game starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"

namespace engine {

enum class DeviceClass { Phone, Tablet };

struct PlatformOptions {
    /// Where everything is stored. Empty: the user's XDG data folder, with credentials in the keyring.
    std::string dataDir;
    /// Empty: found from the place of the program.
    std::string contentDir;
    /// Empty: settings.json in the user's XDG configuration folder, if it is there and the game has a window.
    std::string settingsFile;
    DeviceClass deviceClass = DeviceClass::Phone;
    /// Cuts a notch and a home bar out of the safe area.
    bool notch = false;
    /// By its English name ("German"). Empty: from the environment, or English when headless.
    std::string systemLanguage;
    /// The tick count at start.
    std::optional<std::int32_t> tickSeed;
    /// The UTC date at start.
    std::optional<DateTime> now;
    /// No sound, keyring or browser, and time moves only with `Clock::advance`.
    bool headless = false;
    /// Keys and values to treat as if remote configuration had sent them.
    std::vector<std::pair<std::string, std::string>> remoteOverrides;
};

}  // namespace engine
