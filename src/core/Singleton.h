// Base of the two behaviours of which the scene has exactly one: `Main` and `Hierarchy`.
#pragma once

#include <atomic>

#include "core/MonoBehave.h"
#include "engine/base/Log.h"

template <class T>
class Singleton : public MonoBehave {
public:
    /// Null before the scene has loaded and after it is gone. Safe to call from any thread.
    static T* Instance() { return static_cast<T*>(instance_.load()); }

    ~Singleton() override {
        Singleton* self = this;
        instance_.compare_exchange_strong(self, nullptr);
    }

protected:
    Singleton() {
        Singleton* none = nullptr;
        if (instance_.compare_exchange_strong(none, this)) return;
        engine::log::error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
    }

private:
    static inline std::atomic<Singleton*> instance_;
};
