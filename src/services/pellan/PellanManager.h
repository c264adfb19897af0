// Tells the in-house analytics service of each run and its play time. It is off without an address in the settings.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Json.h"

class PellanConnect;

enum class PellanEvent { LevelStart = 0, LevelEnd = 1, LevelFail = 2 };

class PellanManager {
public:
    PellanManager();
    ~PellanManager();

    /// Null when there is none.
    static PellanManager* Instance();
    /// Seconds since 1970.
    static std::int64_t CurrentTime();

    // The application's life, as its controller reports it.
    void start();
    /// Once a frame.
    void update();
    void onPause(bool paused);
    void onQuit();

    // These two wait five seconds, to give the connection time.
    void SetAbTest(const std::string& abTestName, const engine::Json& variant);
    void SetAttribution(const engine::Json& attribution);
    void SendLevelEvent(PellanEvent event, int levelNo, const engine::Json& props);
    void SendEvent(const std::string& event_name, const std::string& event_value, const engine::Json& props);

private:
    struct DelayedSave {
        double due;
        std::function<void()> save;
    };

    void delay(std::function<void()> save);
    void updateSessionTime(bool lastWords);

    std::unique_ptr<PellanConnect> tc;
    std::int64_t pausedTime;
    std::int64_t totalTimeOnPause = 0;
    std::deque<DelayedSave> delayed_;
};
