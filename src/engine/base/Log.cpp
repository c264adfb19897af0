/*
 * Funnels every entry through `publish`, which under one lock writes it to the console if its
 * level is high enough and then hands it to the listeners whose owners still live. `write` and the
 * `exception` overloads only build the entry. A listener may log in turn: the lock is recursive,
 * and the flag `notifying` keeps such an entry from going round the listeners again.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace engine::log {
namespace {

struct Listener {
    LifetimeToken owner;
    std::function<void(const Entry&)> call;
};

struct State {
    State() { console.set_pattern("%v"); }

    std::recursive_mutex mutex;
    spdlog::logger console{"lumigrid", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    Level consoleLevel = Level::Info;
    std::vector<Listener> listeners;
    bool notifying = false;
};

State& state() {
    static State instance;
    return instance;
}

void publish(const Entry& entry) {
    State& log = state();
    const std::lock_guard lock(log.mutex);
    // Passed at spdlog's info level whatever its own, so that `consoleLevel` alone decides;
    // spdlog's default threshold would drop debug lines.
    if (entry.level >= log.consoleLevel) log.console.log(spdlog::level::info, entry.line());
    if (log.notifying) return;

    log.notifying = true;
    std::erase_if(log.listeners, [](const Listener& listener) { return !listener.owner.alive(); });
    // Walks a copy, since a listener may call `listen` and grow the vector. What a listener throws
    // comes back here through `exception` and reaches the console only.
    for (const Listener& listener : std::vector(log.listeners)) {
        if (listener.owner.alive()) guarded("Log listener", [&] { listener.call(entry); });
    }
    log.notifying = false;
}

}  // namespace

void write(Level level, std::string message) {
    publish({level, std::move(message), {}});
}

void exception(std::string_view context, const std::exception& caught) {
    publish({Level::Exception, caught.what(), std::string(context)});
}

void exception(std::string_view context, const std::exception_ptr& caught) {
    if (!caught) return;
    try {
        std::rethrow_exception(caught);
    } catch (const std::exception& known) {
        exception(context, known);
    } catch (...) {
        publish({Level::Exception, "unknown exception", std::string(context)});
    }
}

void listen(const Lifetime& owner, std::function<void(const Entry&)> listener) {
    const std::lock_guard lock(state().mutex);
    state().listeners.push_back({owner.token(), std::move(listener)});
}

void consoleLevel(Level level) {
    const std::lock_guard lock(state().mutex);
    state().consoleLevel = level;
}

}  // namespace engine::log
