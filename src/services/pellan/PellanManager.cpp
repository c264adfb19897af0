/*
 * Passes the application's life and the game's events to one connection and measures play time as
 * the running time less the pauses. A/B test and attribution saves wait in a queue that the frame
 * update empties, while events go straight to the connection. The first manager made is the one
 * that the static lookup returns, until it is destroyed.
 */
#include "services/pellan/PellanManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "services/pellan/PellanConnect.h"

using namespace engine;

namespace {

constexpr double kSaveDelay = 5;
// Indexed by PellanEvent, so the order must match the enum's values.
constexpr const char* kEventNames[] = {"LevelStart", "LevelEnd", "LevelFail"};

PellanManager* instance = nullptr;

std::unique_ptr<PellanConnect> connectionOf(const Settings& settings) {
    const std::string service = settings.get("pellanIsDev") == "true" ? "pellanDev" : "pellan";
    return std::make_unique<PellanConnect>(settings.get(service + "AppId"), settings.get(service + "Server"),
                                           settings.get(service + "ClientKey"));
}

}  // namespace

PellanManager::PellanManager() : tc(connectionOf(platform().settings())), pausedTime(CurrentTime()) {
    if (!instance) instance = this;
}

PellanManager::~PellanManager() {
    if (instance == this) instance = nullptr;
}

PellanManager* PellanManager::Instance() {
    return instance;
}

std::int64_t PellanManager::CurrentTime() {
    return platform().clock().utcNow().epochSeconds();
}

void PellanManager::start() {
    tc->Connect();
}

void PellanManager::update() {
    // The delay is the same for all, so the queue is in order of due time and testing the front is
    // enough.
    while (!delayed_.empty() && delayed_.front().due <= platform().clock().preciseTime()) {
        delayed_.front().save();
        delayed_.pop_front();
    }
}

void PellanManager::onPause(bool paused) {
    if (paused) {
        pausedTime = CurrentTime();
        return updateSessionTime(false);
    }
    // Pauses add up in whole seconds: one of 30 and one of 90 make 120.
    totalTimeOnPause += CurrentTime() - pausedTime;
    log::debug("PLAYTIME TIME ON PAUSE: {}", totalTimeOnPause);
}

void PellanManager::onQuit() {
    updateSessionTime(true);
}

void PellanManager::updateSessionTime(bool lastWords) {
    // With realTime at 600 and 120 seconds of pauses, 480 is saved.
    const double played = platform().clock().realTime() - static_cast<double>(totalTimeOnPause);
    // Tested here because the call itself would start a connection when there is no session; this
    // way a pause or the quit starts none.
    if (tc->isInitialized()) tc->UpdateSessionTime(static_cast<int>(played), lastWords);
}

void PellanManager::delay(std::function<void()> save) {
    delayed_.push_back({platform().clock().preciseTime() + kSaveDelay, std::move(save)});
}

void PellanManager::SetAbTest(const std::string& abTestName, const Json& variant) {
    delay([this, abTestName, variant] { tc->SaveAbTests(abTestName, variant); });
}

void PellanManager::SetAttribution(const Json& attribution) {
    delay([this, attribution] { tc->SaveAttribution(attribution); });
}

void PellanManager::SendLevelEvent(PellanEvent event, int levelNo, const Json& props) {
    tc->SendEvent(kEventNames[static_cast<int>(event)], levelNo, props);
}

void PellanManager::SendEvent(const std::string& event_name, const std::string& event_value, const Json& props) {
    tc->SendEvent(event_name, event_value, props);
}
