// A headless platform on a temporary folder, for tests that need storage, time or HTTP but no screens.
#pragma once

#include <chrono>
#include <optional>

#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOptions.h"
#include "support/TempDir.h"

class TestPlatform {
public:
    /// The day of the default date, as the backend writes days.
    static constexpr const char* kToday = "2024-06-12";

    /// Unless the options say otherwise, the tick count starts at 1 and the date at noon on Wednesday 12 June 2024.
    explicit TestPlatform(engine::PlatformOptions options = {}) : options_(std::move(options)) {
        options_.headless = true;
        if (options_.dataDir.empty()) options_.dataDir = folder_.path();
        if (!options_.tickSeed) options_.tickSeed = 1;
        if (!options_.now) options_.now = engine::DateTime(2024, 6, 12, 12);
        restart();
    }

    engine::Platform* operator->() { return platform_.get(); }
    engine::Platform& operator*() { return *platform_; }
    const TempDir& folder() const { return folder_; }

    /// Closes the platform and opens a new one on the same data.
    void restart() {
        platform_.reset();
        platform_ = std::make_unique<engine::Platform>(options_);
    }

    /// Delivers every outstanding reply, and those to the requests that they cause.
    bool settle() { return platform_->settle(kPatienceSeconds); }

    /// Settles, but not before `arrived` holds: for what a thread posts only when it is done, which a busy machine
    /// may not have posted yet.
    template <class Condition>
    bool settleUntil(Condition arrived) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatienceSeconds);
        for (platform_->pump(); !arrived() || platform_->busy(); platform_->pump()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            platform_->http().wait(kStepMilliseconds);
        }
        return true;
    }

private:
    static constexpr double kPatienceSeconds = 30;
    static constexpr int kStepMilliseconds = 5;

    TempDir folder_;
    engine::PlatformOptions options_;
    std::unique_ptr<engine::Platform> platform_;
};
