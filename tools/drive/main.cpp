// lumigrid-drive: plays the game without a window, by commands on standard input.
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Driver.h"
#include "drive/Protocol.h"
#include "engine/base/Log.h"

namespace {

// Kept apart from the 1 that `main` returns for a failure while running, so a script can tell a
// bad command line from a failed game.
constexpr int kUsageError = 2;

// Options are bound by reference and filled only when `main` parses, so `options` has to outlive
// the parsing.
void declareOptions(CLI::App& app, drive::Driver::Options& options) {
    engine::PlatformOptions& platform = options.platform;
    const auto setDevice = [&](const std::string& name) {
        // Any name but tablet gives a phone; the IsMember check on the option keeps other names
        // out.
        platform.deviceClass = name == "tablet" ? engine::DeviceClass::Tablet : engine::DeviceClass::Phone;
    };
    const auto setNow = [&](const std::string& text) {
        platform.now = engine::DateTime::parseIso(text);
        // A ValidationError is a ParseError, so it ends in the usage branch of `main`.
        if (!platform.now) throw CLI::ValidationError("--now", text + " is not an ISO 8601 date");
    };
    const auto setRemote = [&](const std::vector<std::string>& pairs) {
        for (const std::string& pair : pairs) {
            // Split at the first equals sign, so a value may hold more of them: a=b=c gives the
            // key a and the value b=c.
            const std::size_t equals = pair.find('=');
            if (equals == std::string::npos) throw CLI::ValidationError("--remote", pair + " is not KEY=VALUE");
            platform.remoteOverrides.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
        }
    };
    app.add_option("--data", platform.dataDir, "Folder for everything the game stores")->type_name("DIR");
    app.add_option("--settings", platform.settingsFile, "Addresses and keys of the online services")->type_name("FILE");
    app.add_option_function<std::string>("--device", setDevice, "The kind of screen")
        ->check(CLI::IsMember({"phone", "tablet"}));
    app.add_flag("--notch", platform.notch, "Gives the screen a notch and a home bar");
    app.add_option("--system-language", platform.systemLanguage, "By its English name")->type_name("NAME");
    app.add_option_function<std::int32_t>(
        "--seed", [&](std::int32_t seed) { platform.tickSeed = seed; }, "The tick count at start");
    app.add_option_function<std::string>("--now", setNow, "The date at start")->type_name("ISO-8601");
    app.add_option_function<std::vector<std::string>>("--remote", setRemote, "As if remote configuration had sent it")
        ->type_name("KEY=VALUE");
    app.add_flag("--realtime", options.realtime, "Waits take real time, for play against servers");
    // The callback runs while the command line is parsed, before the driver exists, so the level
    // already holds while the game loads.
    app.add_flag_callback(
        "--verbose", [] { engine::log::consoleLevel(engine::log::Level::Debug); },
        "Logs the replies, timings and steps too");
}

}  // namespace

int main(int argc, char** argv) try {
    drive::Driver::Options options;
    CLI::App app("Plays Lumigrid without a window: one JSON command a line in, one answer a line out.",
                 "lumigrid-drive");
    declareOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        std::cerr << "lumigrid-drive: " << error.what() << " (see --help)\n";
        return kUsageError;
    }

    // Built only after parsing has succeeded, so help and usage errors do not load the game.
    drive::Driver driver(options);
    // The quit test comes before the read, so once the game has ended the loop does not block
    // waiting for another line.
    for (std::string line; !driver.quitRequested() && std::getline(std::cin, line);) {
        // Flushed after each answer, since a caller on a pipe waits for it before sending the next
        // command. An empty line gets no answer.
        if (!line.empty()) std::cout << drive::answer(driver, line) << '\n' << std::flush;
    }
    // Reached also when the input ends without a quit command, so the game still does its quit
    // work.
    driver.quit();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "lumigrid-drive: " << error.what() << '\n';
    return 1;
}
