// Another program, run for the length of a test. It never outlives the test, not even one that crashes.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ChildProcess {
public:
    /// The first argument is looked for on the PATH. Its error output goes to `logFile`, or stays ours.
    explicit ChildProcess(std::vector<std::string> arguments, const std::string& logFile = {});
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The path of one of the project's own programs, from the same build as this one.
    static std::string program(std::string_view name);
    /// Runs a program to its end and returns its output. Throws `std::runtime_error` when it fails.
    static std::string run(std::vector<std::string> arguments);

    /// To its input; false when it has ended.
    bool write(std::string_view text) const;
    /// From its output, without the line feed; none when it has ended.
    std::optional<std::string> readLine() const;

    pid_t id() const { return process_; }
    bool running();
    /// Sends the signal (0 for none), waits for the end, and returns the exit code, or 128 and the fatal signal.
    int stop(int signal = SIGTERM);

private:
    pid_t process_ = 0;
    std::optional<int> status_;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> channel_{nullptr, std::fclose};
};
