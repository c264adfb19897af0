/*
 * Builds the three uploaders from settings and makes this instance the one that the static lookup
 * returns, then drives all three alike, once a frame and at the end.
 */
#include "services/analytics/AnalyticsServices.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace {

AnalyticsServices* currentServices = nullptr;

std::string setting(std::string_view name) {
    return engine::platform().settings().get(name);
}

}  // namespace

AnalyticsServices::AnalyticsServices(FirebaseAbTest& abTest)
    : platform(setting("analyticsAddress")),
      second(setting("secondAnalyticsAddress")),
      attribution(setting("attributionAddress")),
      abTest(abTest) {
    currentServices = this;
}

AnalyticsServices::~AnalyticsServices() {
    // An instance replaced by a later one must not clear the pointer to its successor.
    if (currentServices == this) currentServices = nullptr;
}

AnalyticsServices* AnalyticsServices::current() {
    return currentServices;
}

void AnalyticsServices::update() {
    for (EventUploader* service : {&platform, &second, &attribution}) service->update();
}

void AnalyticsServices::onQuit() {
    for (EventUploader* service : {&platform, &second, &attribution}) service->flushBlocking();
}
