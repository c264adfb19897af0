// Ties callbacks to the life of their owner, so that nothing is ever called on an object that is gone.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Tells whether the owner it was taken from still exists. A default token has no owner and is never alive.
class LifetimeToken {
public:
    LifetimeToken() = default;
    explicit LifetimeToken(std::weak_ptr<const void> mark) : mark_(std::move(mark)) {}

    bool alive() const { return !mark_.expired(); }

private:
    std::weak_ptr<const void> mark_;
};

/// Base or member of anything that owns callbacks. Every engine call that keeps a callback asks for one.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifetimeToken token() const { return LifetimeToken(mark_); }

    /// Wraps `fn` so that it does nothing once this owner is gone.
    template <class Fn>
    auto guard(Fn fn) const {
        return [token = token(), fn = std::move(fn)](auto&&... args) mutable {
            if (token.alive()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    /// Cuts off every callback and handle given out so far.
    void revoke() { mark_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> mark_ = std::make_shared<char>();
};

/// A pointer to a `Lifetime` that turns null when the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object), token_(object ? object->token() : LifetimeToken()) {}

    T* get() const { return token_.alive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    LifetimeToken token_;
};

}  // namespace engine
