// The game's program: reads the command line, opens the window and runs the scene in it.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "core/GameScene.h"
#include "engine/app/MainLoop.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/draw/Assets.h"
#include "engine/draw/Picture.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"

namespace {

constexpr engine::Vec2 kIconSize{128, 128};
// Tells a mistake on the command line from a failure while running, which returns 1.
constexpr int kUsageError = 2;

void play(const engine::PlatformOptions& options) {
    engine::Platform platform(options);
    // Comes first because window and scene take their size from its device. Locals are destroyed
    // in reverse order, so it also outlives them both.
    engine::Window window(engine::Device::productName(), platform.device().screenSize());
    platform.audio().openDevices();
    engine::Scene scene(platform.device().screenSize());
    if (const engine::Picture* icon = scene.assets().picture("app-icon")) window.setIcon(icon->bitmap(kIconSize));
    loadGameScene();
    engine::runMainLoop(scene, window);
}

}  // namespace

// The try block spans the whole function, so a standard exception from the set-up or from the game
// ends in one line on stderr and exit code 1.
int main(int argc, char** argv) try {
    engine::PlatformOptions options;
    std::string device = "phone";
    CLI::App app("Lumigrid, a word-search game.", "lumigrid");
    app.set_version_flag("--version", engine::Device::productName() + " " + engine::Device::version());
    // The parser writes straight into `options`, and an option that is not given leaves its field
    // as it was.
    app.add_option("--data", options.dataDir, "Folder for everything the game stores")->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "Addresses and keys of the online services")->type_name("FILE");
    app.add_option("--device", device, "The kind of screen to play on")->check(CLI::IsMember({"phone", "tablet"}));
    // The callback runs during the parse, so the log level is already set when `play` begins.
    app.add_flag_callback(
        "--verbose", [] { engine::log::consoleLevel(engine::log::Level::Debug); },
        "Logs the replies, timings and steps too");
    try {
        // CLI11 reports `--help` and `--version` by throwing `Success`. That type derives from
        // `ParseError`, so it has to be caught first, or asking for help would count as a usage
        // error.
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "lumigrid: %s (see --help)\n", error.what());
        return kUsageError;
    }
    // The parser has refused anything but the two names, so whatever is not "tablet" is "phone".
    options.deviceClass = device == "tablet" ? engine::DeviceClass::Tablet : engine::DeviceClass::Phone;
    play(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "lumigrid: %s\n", error.what());
    return 1;
}
