// Everything the game asks of the machine it runs on. Include the header of each service that you use.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Lifetime.h"

namespace engine {

class Audio;
class Clock;
class Content;
class Credentials;
class Device;
class Files;
class Http;
class Settings;
class Store;
struct PlatformOptions;

class Platform {
public:
    /// Becomes the live platform. Throws `std::runtime_error`, with one line for the player, when the settings file
    /// or the data folder cannot be used.
    explicit Platform(const PlatformOptions& options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    const PlatformOptions& options() const;
    Audio& audio();
    Clock& clock();
    Content& content();
    Credentials& credentials();
    Device& device();
    Files& files();
    Http& http();
    Settings& settings();
    Store& store();

    /// From any thread: runs `fn` on the main thread in the next `pump`, if `owner` is still there.
    void post(const Lifetime& owner, std::function<void()> fn);
    /// For a thread that may outlive the owner, and so took its token beforehand.
    void post(LifetimeToken owner, std::function<void()> fn);

    /// Once a frame: delivers replies and posted work, and now and then saves changed preferences.
    void pump();
    /// Whether requests or posted work are outstanding.
    bool busy() const;
    /// Pumps until nothing is outstanding, for at most `timeout` real seconds. Tells whether that was enough.
    bool settle(double timeout);

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

/// The newest platform that still exists. Throws `std::logic_error` when there is none.
Platform& platform();

/// From any thread: has the main loop look again now rather than when a still screen is next looked at, for work
/// posted or a message that came in. Until the loop has looked, further calls add nothing.
void wakeMainLoop();
/// Called by the main loop once it has looked.
void mainLoopAwoke();
bool hasPlatform();

}  // namespace engine
