// The rules that every request to one of our services follows, and the way its caller is answered.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/base/Lifetime.h"
#include "engine/platform/Http.h"

namespace web {

/// https, or http that stays on this machine.
bool isSecure(const std::string& url);
/// Whether both have the same scheme, host and port.
bool sameOrigin(const std::string& url, const std::string& other);

/// Sends the request if its address is secure, and otherwise completes it without a reply. `done` runs on a later
/// frame whoever is gone by then, so it must hold only what it can check.
void send(engine::HttpRequest request, engine::Http::Completion done);
/// Runs `fn` on a later frame, on the same terms.
void later(std::function<void()> fn);

/// A callback that is always safe to call: it does nothing when `callback` is empty or `owner` is gone.
template <class... Args>
std::function<void(Args...)> answerTo(const engine::Lifetime& owner, std::function<void(Args...)> callback) {
    return [token = owner.token(), callback = std::move(callback)](Args... args) {
        if (callback && token.alive()) callback(std::forward<Args>(args)...);
    };
}

}  // namespace web
