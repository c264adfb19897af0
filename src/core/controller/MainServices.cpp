// What the controller does for the screens: the update offer, the support mail, screenshots and downloads.
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/util/Util.h"
#include "engine/draw/Capture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "services/Analytics.h"

// Offers an update, captures the screen and fetches text from a URL on behalf of the screens. The
// capture and the download finish later and hand their result to a callback given with an owner. A
// standard exception from the update dialog is logged and goes no further, so the analytics event
// is sent whether or not the dialog came up.
void Main::appUpdate(bool forced) {
    Util::debug("force update 0: {0}", forced);
    try {
        showUpdateDialog(forced);
    } catch (const std::exception& caught) {
        Util::err("force update crash: {0}", caught.what());
    }
    Util::debug("force update 1: {0}", forced);
    Analytics::evGameUpdate();
}

void Main::doUpdate() {
    Conf::rateUs();
}

void Main::screenshot(const engine::Lifetime& owner, std::function<void(std::string png)> callback) {
    start(captureScreen(owner.guard(std::move(callback))));
}

Routine Main::captureScreen(std::function<void(std::string png)> callback) {
    // The pixels are read at the end of the frame, when it has been drawn, and the callback runs
    // in the next one.
    co_await engine::endOfFrame();
    std::string png = engine::captureScreenPng();
    co_await engine::nextFrame();
    callback(std::move(png));
}

void Main::webCoru(const engine::Lifetime& owner, const std::string& url,
                   std::function<void(const std::string& body)> callback) {
    // The URL and the callback are captured by value, because the reply can come after the
    // caller's references are gone.
    const auto done = [url, callback = std::move(callback)](const engine::HttpResponse& reply) {
        if (reply.ok()) {
            callback(reply.body);
        } else {
            // Logs the status if a reply came, such as 404, and the transport's error text if none
            // did. The callback is not called in either case.
            Util::warn("www error [{0}] for url[{1}]", reply.received() ? std::to_string(reply.status) : reply.error,
                       url);
        }
    };
    engine::platform().http().send(owner, {.url = url, .followRedirects = true}, done);
}
