// The controller's life: scene load, the start-up gate, the frame loop and quitting.
#include "core/Main.h"

#include <algorithm>

#include "backend/reports/ExceptionHandler.h"
#include "core/controller/MainRecordServices.h"
#include "core/look/SocialPictures.h"
#include "core/records/CachedState.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/ImageExt.h"
#include "core/util/Util.h"
#include "engine/scene/Scene.h"
#include "puzzle/Logic.h"
#include "services/Analytics.h"
#include "services/OwedCoins.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/pellan/PellanManager.h"

namespace {

// Seconds of game time.
constexpr float kGateFallback = 10;
// Between two clean-ups, ended entries stay in the list, where `addAction` can reuse them.
constexpr float kActionCleanupInterval = 1;

}  // namespace

Main& MonoBehave::main() {
    Main* controller = Main::Instance();
    if (!controller) throw engine::SceneError("The scene has no controller");
    return *controller;
}

// `analytics_` is built from `*AbTest`, so `AbTest` has to stay declared before it in the class:
// members are initialised in the order of their declaration.
Main::Main()
    : me(std::make_unique<FatUser>()),
      cached(std::make_unique<CachedState>()),
      AbTest(std::make_unique<FirebaseAbTest>()),
      socialPictures(std::make_unique<SocialPictures>()),
      difficultySpecs(Logic::loadDifficulties()),
      analytics_(std::make_unique<AnalyticsServices>(*AbTest)),
      exceptionHandler_(std::make_unique<ExceptionHandler>()),
      pellan_(std::make_unique<PellanManager>()),
      recordServices_(std::make_unique<MainRecordServices>()) {
    RecordServices::use(recordServices_.get());
    AbTest->loadSceneValues();
    AbTest->makeCurrent();
    quorActions.reserve(QuorAct::initialCapacity);
    // This time and the image cache are not members of the controller, so they are reset here for
    // each new one.
    Util::backKeyLastTime = 0;
    ImageExt::clearCache();

    analytics_->onStarted = [this] { DependentInitizilationCompleted(); };
    // The queue moves the update notice into the frame loop, whatever moment it is reported at.
    analytics_->onUpdateAvailable = [this](bool forced) { addDelayed(*this, [this, forced] { appUpdate(forced); }); };
}

Main::~Main() {
    // Withdraws the services only if they are still this controller's own. If another controller
    // has put its services in place, those stay.
    if (RecordServices::current() == recordServices_.get()) RecordServices::use(nullptr);
}

void Main::onCreate() {
    Util::debug("the controller starts");
    engine::scene().frameEnded.connect(*this, [this] { me->saveIfChanged(); });
    engine::scene().quitting.connect(*this, [this] { onQuit(); });
    engine::scene().paused.connect(*this, [this](bool paused) { pellan_->onPause(paused); });
    start(runDelayedCalls());
    Analytics::startAttribution();
    pellan_->start();

    Util::timed("init total", [this] { init(); });
    if (!Util::hasNet()) scheduleLoginRetry();
    // Opens the lobby after 10 seconds of game time even if the start-up report never comes.
    after(kGateFallback, [this] { StartGame(); });
}

void Main::DependentInitizilationCompleted() {
    // Always through the queue: a report during the scene load comes before the lobby is on the frame stack.
    if (++_triggeredEventCount == _dependentEventCount) addDelayed(*this, [this] { StartGame(); });
}

// Both the gate and the fallback timer end up here. If the gate opens the lobby after 3 seconds,
// the timer's call at 10 finds the flag set and does nothing.
void Main::StartGame() {
    if (!std::exchange(_isGameStarted, true)) startLobby();
}

// An entry without `fnRun` counts as free and is taken before the list grows. Entries are held by
// pointer, so the returned reference survives growth of the list, but not the end of its action:
// after that the entry may be reused or erased. `delay` counts from the current game time.
QuorAct& Main::addAction(const engine::Lifetime& owner, QuorAct::Run run, float dur, float delay, QuorAct::End end) {
    const auto free = std::ranges::find_if(quorActions, [](const auto& entry) { return !entry->fnRun; });
    QuorAct& action = free != quorActions.end() ? **free : *quorActions.emplace_back(std::make_unique<QuorAct>());
    action.reset(owner, std::move(run), std::move(end), dur, engine::gameTime() + delay);
    return action;
}

void Main::onUpdate() {
    const float now = engine::gameTime();
    // By index: a callback may append, and what it appends waits for the next frame.
    for (std::size_t i = 0, count = quorActions.size(); i < count; ++i) quorActions[i]->operate(now);
    // Erasing waits until the loop is over, because it shifts the indexes the loop relies on.
    if (now - tCleanupActions > kActionCleanupInterval) {
        tCleanupActions = now;
        std::erase_if(quorActions, [](const auto& entry) { return !entry->fnRun; });
    }
    analytics_->update();
    pellan_->update();
}

// The lock covers only the append; `fn` itself runs later, from `runDelayedCalls`.
void Main::addDelayed(const engine::Lifetime& owner, std::function<void()> fn) {
    const std::lock_guard lock(delayedLock_);
    delayedFuncs.emplace_back(owner.guard(std::move(fn)));
}

// Takes the oldest call out under the lock and runs it after the lock is released, so a call may
// itself use `addDelayed`. Three calls queued together take three frames.
Routine Main::runDelayedCalls() {
    while (true) {
        co_await engine::nextFrame();
        std::function<void()> oldest;
        if (const std::lock_guard lock(delayedLock_); !delayedFuncs.empty()) {
            oldest = std::move(delayedFuncs.front());
            delayedFuncs.pop_front();
        }
        if (oldest) engine::log::guarded("delayed call", oldest);
    }
}

void Main::onQuit() {
    Util::log("the application is quitting");
    // The match is left before the exit save, so what that changes in the player record is still
    // written.
    engine::log::guarded("leaving the match", [this] { DisconnectMultiplayer(); });
    atExit();
    // `atExit` does nothing if it has run before, so this catches changes made since then.
    me->saveIfChanged();
    analytics_->onQuit();
    pellan_->onQuit();
}

void Main::atExit() {
    // The flag is set before the work starts, so a nested call returns at once.
    if (std::exchange(atExitCalled, true)) return;
    // Owed coins are paid into the record first; the save that follows then includes them.
    OwedCoins::payAll(*me);
    saveState();
}

void Main::saveState() {
    me->toPrefs();
    saveCache();
}

void Main::saveCache() {
    cached->toPrefs();
}
