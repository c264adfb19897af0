// Callbacks that run once, after a frame or a dialog has been hidden.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"

class HideOnce {
public:
    void add(const engine::Lifetime& owner, std::function<void()> fn) {
        calls_.emplace_back(owner.guard(std::move(fn)));
    }
    void clear() { calls_.clear(); }
    bool empty() const { return calls_.empty(); }

    /// Runs them in the order added and empties the list, of those added meanwhile too. False when there were none.
    bool run();

private:
    std::vector<std::function<void()>> calls_;
};
