// lumigrid-relay: passes chat messages between players until it is told to stop.
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "relay/Server.h"

namespace {

// Lives outside `run` because a handler given to `std::signal` can capture nothing.
std::atomic<bool> stopRequested = false;

std::string readSecret(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::string text(std::istreambuf_iterator<char>(file), {});
    constexpr const char* kBlanks = " \t\r\n";
    // For a text of blanks alone the search gives `npos`, and `npos + 1` is 0, so everything is
    // erased. The secret is then empty, which the server's constructor refuses as too short.
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text.erase(0, text.find_first_not_of(kBlanks));
}

/// The file appears whole or not at all, so a script can wait for it.
void writePort(const std::string& path, std::uint16_t port) {
    const std::string draft = path + ".tmp";
    // `std::endl` flushes, so a failed write shows in the stream's state here. The temporary
    // stream is closed at the end of the condition, before the rename.
    if (!(std::ofstream(draft) << port << std::endl)) throw std::runtime_error("cannot write " + draft);
    std::filesystem::rename(draft, path);
}

int run(int argc, char** argv) {
    relay::Server::Options options;
    std::string secretFile;
    std::string portFile;
    bool verbose = false;
    CLI::App app("The chat relay that carries Lumigrid's live matches");
    app.add_option("--secret-file", secretFile, "File with the secret that tickets are signed with")->required();
    app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "UDP port; 0 takes a free one")->capture_default_str();
    app.add_option("--port-file", portFile, "File that receives the port once the relay listens");
    app.add_option("--max-per-address", options.maxClientsPerAddress, "Most clients from one IP address")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_flag("--verbose", verbose, "Log why clients are turned away");
    // Returns from `run` with CLI11's exit code after a bad option or `--help`, so nothing below
    // happens then.
    CLI11_PARSE(app, argc, argv);

    if (verbose) spdlog::set_level(spdlog::level::debug);
    // Set before the server starts: a signal during the start is kept in the flag, and
    // `server.run` then goes straight to its farewell.
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = true; });
    options.secret = readSecret(secretFile);
    relay::Server server(options);
    // The constructor has bound the socket by now, so whoever waits for this file finds the
    // relay's port taken.
    if (!portFile.empty()) writePort(portFile, server.port());
    std::cout << "listening on " << options.host << ':' << server.port() << std::endl;
    server.run(stopRequested);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "lumigrid-relay: " << error.what() << '\n';
        return 1;
    }
}
