/*
 * Starts a program and talks to it through one socket that is both its input and its output. The
 * parent closes its copy of the child's end after the spawn, so readLine() meets the end of the
 * output once the program is gone. The system hands out an exit status once, so running() and
 * stop() keep it in status_ for later calls.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "engine/platform/Disk.h"

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::string& logFile) {
    const std::string name = arguments.front();
    // With this the kernel sends SIGTERM once the thread that started the child ends. setpriv then
    // turns into the program itself, so process_ is the program's own id and signals reach it
    // directly.
    arguments.insert(arguments.begin(), {"setpriv", "--pdeathsig=TERM"});
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of other children, where a stray copy would hold off the
    // end of the output. The copies that dup2 makes lose the flag and stay open in this child.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw std::runtime_error("no sockets");
    channel_.reset(fdopen(ends[0], "r"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (!logFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    const int failure = posix_spawnp(&process_, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) throw std::runtime_error("cannot run " + name);
}

std::string ChildProcess::program(std::string_view name) {
    return engine::disk::programFolder() + '/' + std::string(name);
}

std::string ChildProcess::run(std::vector<std::string> arguments) {
    const std::string name = arguments.front();
    ChildProcess child(std::move(arguments));
    std::string output;
    while (const std::optional<std::string> line = child.readLine()) output += *line + '\n';
    // Signal 0 sends nothing, so this waits for the program to end by itself. Its output is read
    // first, since a program stuck on a full channel would not end.
    if (child.stop(0) != 0) throw std::runtime_error(name + " failed");
    if (!output.empty()) output.pop_back();
    return output;
}

bool ChildProcess::write(std::string_view text) const {
    // MSG_NOSIGNAL turns the SIGPIPE that an ended program would cause into a plain failure.
    return send(fileno(channel_.get()), text.data(), text.size(), MSG_NOSIGNAL) >= 0;
}

std::optional<std::string> ChildProcess::readLine() const {
    std::string line;
    for (int byte = 0; (byte = std::fgetc(channel_.get())) != '\n'; line += static_cast<char>(byte)) {
        if (byte == EOF) return line.empty() ? std::nullopt : std::optional(line);
    }
    return line;
}

bool ChildProcess::running() {
    if (int status = 0; !status_ && waitpid(process_, &status, WNOHANG) != 0) status_ = status;
    return !status_;
}

int ChildProcess::stop(int signal) {
    if (running()) {
        kill(process_, signal);
        waitpid(process_, &status_.emplace(), 0);
    }
    constexpr int kSignalled = 128;
    // A program ended by SIGTERM, signal 15, gives 143.
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : kSignalled + WTERMSIG(*status_);
}
