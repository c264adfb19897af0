// An event with any number of handlers, each tied to the life of its owner.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

/// A handler may connect, disconnect, emit again or destroy the signal. Handlers connected during an `emit` wait for
/// the next one; handlers removed during it are not called. An exception in a handler reaches the caller of `emit`.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    void connect(const Lifetime& owner, std::function<void(Args...)> handler) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->token.alive(); });
        slots_.push_back(std::make_shared<Slot>(Slot{&owner, owner.token(), std::move(handler)}));
    }

    /// Removes every handler of `owner`.
    void disconnect(const Lifetime& owner) {
        for (const auto& slot : slots_) {
            if (slot->owner == &owner) slot->token = {};
        }
    }

    void clear() {
        for (const auto& slot : std::exchange(slots_, {})) slot->token = {};
    }

    bool empty() const {
        for (const auto& slot : slots_) {
            if (slot->token.alive()) return false;
        }
        return true;
    }

    void emit(Args... args) const {
        const auto slots = slots_;
        for (const auto& slot : slots) {
            if (slot->token.alive()) slot->handler(args...);
        }
    }

private:
    struct Slot {
        const Lifetime* owner;  // Only compared, never followed.
        LifetimeToken token;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
