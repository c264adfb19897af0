/*
 * Builds the services in the order in which they need each other, and drives them once a frame.
 * Work from other threads enters through post, which queues it under postedMutex and wakes the
 * main loop; pump then runs it after HTTP and audio have had their turn. settle repeats pump until
 * busy finds neither requests nor queued work. The platforms that exist are kept in a list, and
 * platform() returns the last one.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Content.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Device.h"
#include "engine/platform/Disk.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlatformOptions.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr double kAutosaveSeconds = 2;
constexpr int kSettleStepMilliseconds = 5;

std::vector<Platform*> livePlatforms;

std::string dataFolder(const PlatformOptions& options) {
    return options.dataDir.empty() ? disk::userFolder("XDG_DATA_HOME", ".local/share") : options.dataDir;
}

// If the program lies in /opt/game/bin, the prefix is /opt/game: /opt/game/share/lumigrid is taken
// when it exists, otherwise /opt/game/content.
std::string contentFolder(const PlatformOptions& options) {
    if (!options.contentDir.empty()) return options.contentDir;
    const fs::path prefix = fs::path(disk::programFolder()).parent_path();
    const fs::path installed = prefix / "share/lumigrid";
    return disk::exists(installed) ? installed : prefix / "content";
}

// A file named in the options must be readable, or Settings throws; the user's own file may be
// absent. A headless run does not look for the latter, so it starts empty unless a file is named.
Settings loadSettings(const PlatformOptions& options) {
    if (!options.settingsFile.empty()) return Settings(options.settingsFile);
    if (options.headless) return {};
    const std::string own = disk::userFolder("XDG_CONFIG_HOME", ".config") + "/settings.json";
    return disk::exists(own) ? Settings(own) : Settings();
}

}  // namespace

// Members are built in the order of their declaration, whatever the initializer list says, and
// destroyed in reverse. Keep options first, files before store, credentials and device, and
// content and clock before audio, since each is handed to the later ones.
struct Platform::Services {
    explicit Services(const PlatformOptions& given)
        : options(given),
          settings(loadSettings(options)),
          clock(options),
          content(contentFolder(options)),
          files(dataFolder(options)),
          store(files.path("preferences.db")),
          credentials(files, !options.headless && options.dataDir.empty()),
          device(options, files, settings),
          audio(content, clock) {}

    PlatformOptions options;
    Settings settings;
    Clock clock;
    Content content;
    Files files;
    Store store;
    Credentials credentials;
    Device device;
    Audio audio;
    Http http;

    double nextAutosave = kAutosaveSeconds;
    std::mutex postedMutex;
    std::vector<std::pair<LifetimeToken, std::function<void()>>> posted;
};

Platform::Platform(const PlatformOptions& options) : services_(std::make_unique<Services>(options)) {
    // Comes after the services are built: if one of them throws, the destructor does not run, and
    // the list must not hold this pointer.
    livePlatforms.push_back(this);
    Http::trustOnly(services_->settings.get("serverCertificate"));
}

Platform::~Platform() {
    // Runs before services_ is destroyed, so platform() no longer returns this one while its
    // services go down. An older platform, if there is one, becomes current again.
    std::erase(livePlatforms, this);
}

const PlatformOptions& Platform::options() const {
    return services_->options;
}

Audio& Platform::audio() {
    return services_->audio;
}

Clock& Platform::clock() {
    return services_->clock;
}

Content& Platform::content() {
    return services_->content;
}

Credentials& Platform::credentials() {
    return services_->credentials;
}

Device& Platform::device() {
    return services_->device;
}

Files& Platform::files() {
    return services_->files;
}

Http& Platform::http() {
    return services_->http;
}

Settings& Platform::settings() {
    return services_->settings;
}

Store& Platform::store() {
    return services_->store;
}

void Platform::post(const Lifetime& owner, std::function<void()> fn) {
    post(owner.token(), std::move(fn));
}

void Platform::post(LifetimeToken owner, std::function<void()> fn) {
    const std::lock_guard lock(services_->postedMutex);
    services_->posted.emplace_back(std::move(owner), std::move(fn));
    wakeMainLoop();
}

void Platform::pump() {
    http().pump();
    audio().update();

    std::unique_lock lock(services_->postedMutex);
    // The whole queue is taken and the lock released before anything runs, so that posted work may
    // itself call post without a deadlock. What it adds waits for the next pump.
    const auto due = std::exchange(services_->posted, {});
    lock.unlock();
    for (const auto& [owner, fn] : due) {
        // Asked just before each call, because an earlier entry may have ended this owner.
        if (owner.alive()) log::guarded("Posted work", fn);
    }

    if (clock().realTime() >= services_->nextAutosave) {
        // Counted from now, not from the missed time: a save due at 4 but made at 9.5 is followed
        // by one at 11.5, not by a burst.
        services_->nextAutosave = clock().realTime() + kAutosaveSeconds;
        store().save();
    }
}

// Entries that pump has already taken out of the queue no longer count, even while they run.
bool Platform::busy() const {
    const std::lock_guard lock(services_->postedMutex);
    return services_->http.pending() > 0 || !services_->posted.empty();
}

bool Platform::settle(double timeout) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    // The first pump comes before the deadline is looked at, so a timeout of 0 still delivers what
    // is ready and can succeed.
    for (pump(); busy(); pump()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        http().wait(kSettleStepMilliseconds);
    }
    return true;
}

Platform& platform() {
    if (livePlatforms.empty()) throw std::logic_error("No platform exists");
    return *livePlatforms.back();
}

namespace {
// True from a pushed wake event until mainLoopAwoke. The exchange in wakeMainLoop lets one of
// several simultaneous callers push, and a failed push clears the flag so that a later call tries
// again.
std::atomic<bool> wakePending{false};
}  // namespace

void wakeMainLoop() {
    if (wakePending.exchange(true)) return;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    // Without a loop to wake there is no queue, and nothing to do.
    if (SDL_PushEvent(&event) < 1) wakePending = false;
}

void mainLoopAwoke() {
    wakePending = false;
}

bool hasPlatform() {
    return !livePlatforms.empty();
}

}  // namespace engine
