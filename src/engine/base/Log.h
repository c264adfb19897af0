// The log. Lines go to standard error as they are given, and to listeners. Safe to call from any thread.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Lifetime.h"

namespace engine::log {

/// Debug is for the developer: replies, timings and steps. The console shows it only when asked (`--verbose`).
enum class Level { Debug, Info, Warning, Error, Exception };

struct Entry {
    Level level;
    std::string message;
    /// Where an exception was caught; empty at the other levels.
    std::string context;

    /// The entry as the console shows it.
    std::string line() const { return context.empty() ? message : context + ": " + message; }
};

void write(Level level, std::string message);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void exception(std::string_view context, const std::exception& caught);
void exception(std::string_view context, const std::exception_ptr& caught);

/// Runs `fn` and logs what it throws. Tells whether it ran to its end.
template <class Fn>
bool guarded(std::string_view context, Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        exception(context, std::current_exception());
        return false;
    }
}

/// Tells `listener` of every entry while `owner` lives. It is called on the thread that logs, one call at a time,
/// and is not told of what it logs itself.
void listen(const Lifetime& owner, std::function<void(const Entry&)> listener);

/// Keeps entries below `level` off the console, by default those below Info. Listeners still get them.
void consoleLevel(Level level);

}  // namespace engine::log
