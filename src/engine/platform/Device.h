// Facts about the device and the application, and the desktop's browser and clipboard.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/PlatformOptions.h"

namespace engine {

class Files;
class Settings;

class Device {
public:
    Device(const PlatformOptions& options, Files& files, const Settings& settings);

    // The screen is that of the chosen device class, whatever the monitor and the window are like.
    DeviceClass deviceClass() const { return options_.deviceClass; }
    bool isTablet() const { return deviceClass() == DeviceClass::Tablet; }
    /// In pixels.
    Vec2 screenSize() const;
    /// In pixels from the bottom left.
    Rect safeArea() const;
    float dpi() const;
    float diagonalInches() const { return screenSize().length() / dpi(); }

    /// By its English name: "German".
    std::string systemLanguage() const;
    /// "de-DE".
    std::string culture() const;
    /// The zone's standard name: "Central European Standard Time".
    std::string timeZone() const;
    /// "Europe/Berlin".
    std::string timeZoneId() const;
    std::string model() const;
    std::string name() const;
    /// "Desktop".
    std::string type() const { return "Desktop"; }
    /// With its version: "Linux 6.1.0".
    std::string operatingSystem() const;
    std::string operatingSystemFamily() const { return "Linux"; }
    static int memoryMegabytes();
    /// Random, and kept in the data folder.
    const std::string& uniqueId();

    static std::string version();
    static std::string packageId() { return "com.corvell.lumigrid"; }
    static std::string productName() { return "Lumigrid"; }

    /// Whether a backend is set and there is a route to it.
    bool reachable() const;
    /// Fixes the answer of `reachable`, or with nothing lets the network decide again.
    void forceReachable(std::optional<bool> answer) { forcedReachable_ = answer; }

    /// Hands an http, https, mailto or market address to the desktop. When headless it is only recorded.
    bool openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    std::string clipboard() const;
    void clipboard(const std::string& text);

private:
    bool hasDesktop() const;

    const PlatformOptions& options_;
    Files& files_;
    const Settings& settings_;
    std::string uniqueId_;
    std::optional<bool> forcedReachable_;
    std::vector<std::string> openedUrls_;
    std::string ownClipboard_;
};

}  // namespace engine
