// Stands between a game and the real backend, so that a test can take the server away at any one step.
#pragma once

#include <mutex>
#include <string>

#include "support/HttpListener.h"
#include "support/TempDir.h"

class BackendProxy {
public:
    /// Starts the shared live services when they are not running yet.
    BackendProxy();

    /// Settings that lead a game through this proxy.
    std::string settingsFile() const { return folder_.path("settings.json"); }

    /// Hangs up on every request that has both texts in its path or body. Without any, on all.
    void fail(std::string text = {}, std::string other = {});
    void restore();
    /// How many requests so far had both texts.
    int count(const std::string& text, const std::string& other = {}) const;

private:
    HttpListener::Reply answer(const HttpListener::Request& request);

    const std::string backend_;
    TempDir folder_;
    std::mutex mutex_;
    bool failing_ = false;
    std::string failText_;
    std::string failOther_;
    /// Last, since its thread uses the rest.
    HttpListener listener_;
};
