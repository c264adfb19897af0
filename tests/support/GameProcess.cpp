/*
 * Drives a game in a child process with JSON commands, one to a line, and reads a line of JSON
 * back for each. run() is send() followed by receive(), and the queries and gestures are built on
 * it. Answers are matched to commands by their order alone, so after a bare send() the next run()
 * would read the older answer.
 */
#include "support/GameProcess.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/Content.h"

using engine::Json;

namespace {

constexpr const char* kLogFile = "log.txt";
constexpr std::size_t kLogTail = 2000;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::vector<std::string> commandLine(std::vector<std::string> options, GameProcess::Pace pace,
                                     const std::vector<std::string>& launcher) {
    options.insert(options.begin(), ChildProcess::program("lumigrid-drive"));
    options.insert(options.begin(), launcher.begin(), launcher.end());
    if (pace == GameProcess::Pace::realtime) options.emplace_back("--realtime");
    return options;
}

}  // namespace

// The folder is declared before the process, so it exists when the log is opened and is still
// there while the process is being stopped.
GameProcess::GameProcess(std::vector<std::string> options, Pace pace, const std::vector<std::string>& launcher)
    : process_(commandLine(std::move(options), pace, launcher), folder_.path(kLogFile)) {}

void GameProcess::send(const Json& command) const {
    process_.write(command.dump() + '\n');
}

Json GameProcess::receive() {
    const std::optional<std::string> line = process_.readLine();
    if (!line) {
        const std::string lines = log();
        // Shows at most the last 2000 bytes: a log of 5000 is cut from 3000 on, one of 500 is
        // shown whole from 0.
        throw std::runtime_error("the game ended: " + lines.substr(lines.size() - std::min(lines.size(), kLogTail)));
    }
    Json answer = Json::parse(*line);
    if (!answer["errors"].empty()) throw std::runtime_error("the game logged " + answer["errors"].dump());
    return answer;
}

Json GameProcess::run(const Json& command) {
    send(command);
    return receive();
}

void GameProcess::wait(const std::vector<GameProcess*>& games, double seconds) {
    // The commands go out to all the games before the first answer is read, so they run through
    // the time side by side and not in turn.
    for (const GameProcess* game : games) game->send({{"do", "wait"}, {"seconds", seconds}});
    for (GameProcess* game : games) game->receive();
}

std::string GameProcess::top() {
    const Json screen = run({{"do", "look"}});
    return engine::json::getString(screen, screen["dialog"].is_null() ? "frame" : "dialog");
}

std::vector<std::string> GameProcess::texts(const std::string& part) {
    std::vector<std::string> found;
    const Json screen = run({{"do", "look"}});
    for (const Json& node : screen["nodes"]) {
        if (node["text"] != "" && contains(node["path"], part)) found.push_back(node["text"]);
    }
    return found;
}

bool GameProcess::seesText(const std::string& part) {
    return std::ranges::any_of(texts(), [&](const std::string& text) { return contains(text, part); });
}

bool GameProcess::tryTap(const std::string& name, const std::string& within) {
    const Json screen = run({{"do", "look"}});
    for (const Json& node : screen["nodes"]) {
        const std::string path = node["path"];
        // The added slash asks for the whole last part of the path: btnHint matches board/btnHint
        // but not board/bigbtnHint.
        if (node["tappable"] == false || !path.ends_with('/' + name) || !contains(path, within)) continue;
        // Left, top, width and height: {10, 20, 100, 40} gives the centre {60, 40}.
        const std::array<double, 4> rect = node["rect"];
        const Json centre = {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
        run({{"do", "press"}, {"at", centre}});
        run({{"do", "release"}, {"at", centre}});
        return true;
    }
    return false;
}

Json GameProcess::round() {
    return run({{"do", "round"}})["round"];
}

bool GameProcess::isPlaying() {
    const Json now = round();
    return !now.is_null() && now["accepting"] == true;
}

// Drags straight from the first point of the path to the last, without stops between them. An
// index outside the list throws in at().
void GameProcess::trace(int wordIndex) {
    const Json path = round()["words"].at(static_cast<std::size_t>(wordIndex))["path"];
    run({{"do", "press"}, {"at", path.front()}});
    run({{"do", "move"}, {"at", path.back()}});
    run({{"do", "release"}, {"at", path.back()}});
}

std::string GameProcess::log() const {
    return engine::Content(folder_.path()).read(kLogFile).value_or("");
}
