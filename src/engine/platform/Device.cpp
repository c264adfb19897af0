/*
 * Answers questions about the device from three sources: fixed figures for the chosen device
 * class, ICU and `uname` for language, zone and machine, and SDL for memory, browser and
 * clipboard. Headless runs get a fixed locale and never touch the desktop; addresses and clipboard
 * texts are then only kept in members. The unique id is the one fact that is written to disk, on
 * the first call that finds no valid one.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Files.h"
#include "engine/platform/Network.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

constexpr Vec2 kPhoneSize{1080, 1920};
constexpr Vec2 kTabletSize{1536, 2048};
constexpr float kPhoneDpi = 400;
constexpr float kTabletDpi = 264;
constexpr float kNotchHeight = 120;
constexpr float kHomeBarHeight = 72;

constexpr const char* kBackendSetting = "prefixRoot";
constexpr const char* kUniqueIdFile = "device-id";
constexpr std::size_t kUniqueIdBytes = 16;

std::string fromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

icu::Locale userLocale(const PlatformOptions& options) {
    const icu::Locale& system = icu::Locale::getDefault();
    // A headless run gets US English whatever the machine is set to, and so does a system locale
    // without a usable language code.
    if (options.headless || std::string_view(system.getLanguage()).size() < 2) return icu::Locale::getUS();
    // Only language and country are taken over, so a variant or keyword such as the one in
    // "de_DE@collation=phonebook" does not reach `culture`.
    return {system.getLanguage(), system.getCountry()};
}

utsname systemFacts() {
    // Zeroed first, so that the texts are empty rather than undefined if `uname` fails.
    utsname facts{};
    uname(&facts);
    return facts;
}

bool mayOpen(const std::string& url) {
    const bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:") ||
                       url.starts_with("market://");
    return known && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < ' '; });
}

}  // namespace

Device::Device(const PlatformOptions& options, Files& files, const Settings& settings)
    : options_(options), files_(files), settings_(settings) {}

Vec2 Device::screenSize() const {
    return isTablet() ? kTabletSize : kPhoneSize;
}

Rect Device::safeArea() const {
    if (!options_.notch) return {{}, screenSize()};
    return {{0, kHomeBarHeight}, screenSize() - Vec2{0, kNotchHeight}};
}

float Device::dpi() const {
    return isTablet() ? kTabletDpi : kPhoneDpi;
}

std::string Device::systemLanguage() const {
    if (!options_.systemLanguage.empty()) return options_.systemLanguage;
    icu::UnicodeString name;
    return fromIcu(userLocale(options_).getDisplayLanguage(icu::Locale::getEnglish(), name));
}

std::string Device::culture() const {
    UErrorCode status = U_ZERO_ERROR;
    return userLocale(options_).toLanguageTag<std::string>(status);
}

std::string Device::timeZone() const {
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    icu::UnicodeString name;
    // `false` asks for the standard-time name, so the answer stays the same during summer time.
    return fromIcu(zone->getDisplayName(false, icu::TimeZone::LONG, icu::Locale::getEnglish(), name));
}

std::string Device::timeZoneId() const {
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    icu::UnicodeString id;
    return fromIcu(zone->getID(id));
}

std::string Device::model() const {
    return fmt::format("PC ({})", systemFacts().machine);
}

std::string Device::name() const {
    // A host name is plain bytes to the kernel and need not be valid UTF-8.
    return utf8::sanitise(systemFacts().nodename);
}

std::string Device::operatingSystem() const {
    const utsname facts = systemFacts();
    return fmt::format("{} {}", facts.sysname, facts.release);
}

const std::string& Device::uniqueId() {
    if (uniqueId_.empty()) uniqueId_ = files_.read(kUniqueIdFile).value_or("");
    // 16 bytes make 32 digits. Anything else, such as an empty text or 32 digits with a line break
    // after them, is replaced by a new id. If the write fails, the new id still holds until the
    // program ends.
    if (uniqueId_.size() != kUniqueIdBytes * 2 ||
        uniqueId_.find_first_not_of("0123456789abcdef") != std::string::npos) {
        uniqueId_ = secureRandomHex(kUniqueIdBytes);
        files_.write(kUniqueIdFile, uniqueId_);
    }
    return uniqueId_;
}

std::string Device::version() {
    return LUMIGRID_VERSION;
}

bool Device::reachable() const {
    if (forcedReachable_) return *forcedReachable_;
    // The setting is checked first, so without a backend no host is looked up.
    return settings_.has(kBackendSetting) && network::hasRoute(network::hostOf(settings_.get(kBackendSetting)));
}

int Device::memoryMegabytes() {
    return SDL_GetSystemRAM();
}

bool Device::openUrl(const std::string& url) {
    if (!mayOpen(url)) {
        log::warning("Refused to open \"{}\"", url);
        return false;
    }
    // Recorded before the desktop is asked, so the list also holds addresses that the browser then
    // failed to open, but no refused ones.
    openedUrls_.push_back(url);
    if (options_.headless || SDL_OpenURL(url.c_str()) == 0) return true;
    log::warning("Cannot open the browser: {}", SDL_GetError());
    return false;
}

bool Device::hasDesktop() const {
    return !options_.headless && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

std::string Device::clipboard() const {
    if (!hasDesktop()) return ownClipboard_;
    // SDL hands over ownership of the text, which has to go back through `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? utf8::sanitise(text.get()) : std::string();
}

void Device::clipboard(const std::string& text) {
    // Kept in either case; it is what the getter returns while there is no desktop.
    ownClipboard_ = text;
    if (hasDesktop()) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
