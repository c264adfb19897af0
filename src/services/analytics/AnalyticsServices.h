// What the static Analytics facade works on: the clients of the three services and the remote configuration.
#pragma once

#include <functional>
#include <string>

#include "services/analytics/EventUploader.h"
#include "services/analytics/RemoteConfig.h"

class FirebaseAbTest;

/// The controller owns the one instance; the facade finds it through `current`.
class AnalyticsServices {
public:
    /// The addresses are the settings `analyticsAddress`, `secondAnalyticsAddress` and `attributionAddress`.
    explicit AnalyticsServices(FirebaseAbTest& abTest);
    ~AnalyticsServices();
    AnalyticsServices(const AnalyticsServices&) = delete;
    AnalyticsServices& operator=(const AnalyticsServices&) = delete;

    /// Null while no game runs.
    static AnalyticsServices* current();

    /// Once a frame.
    void update();
    void onQuit();

    EventUploader platform;
    EventUploader second;
    EventUploader attribution;
    RemoteConfig remoteConfig;
    /// Filled by the remote configuration.
    FirebaseAbTest& abTest;

    bool isFirebaseInitialized = false;
    std::string appVersion;
    /// The update dialog has been asked for in this launch.
    bool updateOffered = false;

    /// The start has finished.
    std::function<void()> onStarted;
    /// There is a newer version of the game, which may be required.
    std::function<void(bool forced)> onUpdateAvailable;
};
