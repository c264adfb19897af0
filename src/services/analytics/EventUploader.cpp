/*
 * Turns events into JSON texts as they arrive and joins them into one request body when a batch
 * leaves. Adding sends nothing; both ways of flushing go through the same step that empties the
 * queue. The events leave the queue before the outcome is known, so a failed batch is not sent
 * again.
 */
#include "services/analytics/EventUploader.h"

#include <fmt/format.h>
#include <sodium/randombytes.h>

#include <nlohmann/json.hpp>

#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "core/util/Util.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"

using engine::Json;
using engine::platform;

namespace {

constexpr const char* kInstallationKey = "analytics-installation-id";
constexpr std::size_t kBatchSize = 50;
constexpr double kLongestWaitSeconds = 5;
constexpr double kExitTimeoutSeconds = 0.5;

}  // namespace

void EventUploader::add(const char* type, const Json& fields) {
    if (!enabled()) return;
    // The wait counts from the first event of a batch, so later ones do not postpone the posting.
    if (pending_.empty()) oldestTime_ = platform().clock().preciseTime();
    Json event{{"type", type}, {"time", platform().clock().utcNow().toIso()}};
    // A field named type or time replaces the one set above.
    event.update(fields);
    pending_.push_back(engine::json::dump(event));
}

void EventUploader::update() {
    // With nothing pending the age test may pass too; flush then returns at once.
    if (pending_.size() >= kBatchSize || platform().clock().preciseTime() - oldestTime_ >= kLongestWaitSeconds) flush();
}

void EventUploader::flush() {
    if (pending_.empty()) return;
    platform().http().send(*this, takeBatch(), [](const engine::HttpResponse& reply) {
        if (!reply.ok()) Util::log("analytics batch dropped: {0} {1}", reply.status, reply.error);
    });
}

void EventUploader::flushBlocking() {
    if (pending_.empty()) return;
    engine::HttpRequest request = takeBatch();
    request.timeout = kExitTimeoutSeconds;
    engine::Http::sendBlocking(std::move(request));
}

engine::HttpRequest EventUploader::takeBatch() {
    std::string body = fmt::format(R"({{"app":"{}","installation":{},"events":[{}]}})", Conf::appName,
                                   engine::json::dump(installationId()), fmt::join(pending_, ","));
    pending_.clear();
    return {
        .method = "POST", .url = address_, .headers = {{"Content-Type", "application/json"}}, .body = std::move(body)};
}

std::string EventUploader::installationId() {
    std::string id = Prefs::getStr(kInstallationKey);
    // A kept id wins, so a reset deletes the key: the next call then draws 16 random bytes and
    // stores them as 32 hex digits.
    if (!id.empty()) return id;
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return Prefs::setStr(kInstallationKey, fmt::format("{:02x}", fmt::join(bytes, "")));
}

void EventUploader::resetInstallationId() {
    Prefs::deleteKey(kInstallationKey);
}
