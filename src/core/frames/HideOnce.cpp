/*
 * Moves the callbacks out before running them, so one that adds another cannot disturb the loop.
 */
#include "core/frames/HideOnce.h"

#include "engine/base/Log.h"

bool HideOnce::run() {
    const auto calls = std::exchange(calls_, {});
    for (const auto& call : calls) engine::log::guarded("hide-once callback", call);
    clear();
    return !calls.empty();
}
