#include "support/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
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

}  // namespace

GameProcess::GameProcess(std::vector<std::string> options) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("lumigrid-drive");
    options.insert(options.begin(), {program, "--realtime"});
    std::vector<char*> arguments(options.size() + 1);
    std::ranges::transform(options, arguments.begin(), [](std::string& option) { return option.data(); });

    // The game ends with its input, so it does not outlive a test that crashes.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw std::runtime_error("no sockets");
    socket_ = ends[0];
    const std::string logFile = folder_.path(kLogFile);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    const int failure = posix_spawn(&process_, program.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(ends[1]);
    if (failure == 0) return;
    close(socket_);
    throw std::runtime_error("cannot run " + program);
}

GameProcess::~GameProcess() {
    close(socket_);
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

void GameProcess::send(const Json& command) const {
    const std::string line = command.dump() + '\n';
    ::send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
}

Json GameProcess::receive() {
    std::string line;
    std::array<char, BUFSIZ> buffer{};
    while (!line.ends_with('\n')) {
        const ssize_t count = recv(socket_, buffer.data(), buffer.size(), 0);
        if (count <= 0) {
            const std::string lines = log();
            throw std::runtime_error("the game ended: " +
                                     lines.substr(lines.size() - std::min(lines.size(), kLogTail)));
        }
        line.append(buffer.data(), static_cast<std::size_t>(count));
    }
    Json answer = Json::parse(line);
    if (!answer["errors"].empty()) throw std::runtime_error("the game logged " + answer["errors"].dump());
    return answer;
}

Json GameProcess::run(const Json& command) {
    send(command);
    return receive();
}

void GameProcess::wait(const std::vector<GameProcess*>& games, double seconds) {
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
        if (node["tappable"] == false || !path.ends_with('/' + name) || !contains(path, within)) continue;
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

void GameProcess::trace(int wordIndex) {
    const Json path = round()["words"].at(static_cast<std::size_t>(wordIndex))["path"];
    run({{"do", "press"}, {"at", path.front()}});
    run({{"do", "move"}, {"at", path.back()}});
    run({{"do", "release"}, {"at", path.back()}});
}

std::string GameProcess::log() const {
    return engine::Content(folder_.path()).read(kLogFile).value_or("");
}
