/*
 * Gets configuration values from a stored cache or, when that is too old, from the backend, and
 * answers lookups from three layers: overrides, then active values, then defaults. A fetch tries
 * the cache first, and a usable reply replaces both the active values and the cache. Values are
 * held as texts and converted at lookup, so a lookup made before a fetch has ended works on what
 * the layers hold then.
 */
#include "services/analytics/RemoteConfig.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/settings/Prefs.h"
#include "engine/base/Json.h"
#include "engine/base/Unicode.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOptions.h"
#include "engine/platform/Settings.h"

using engine::Json;
using engine::platform;
namespace json = engine::json;

namespace {

/// Holds {"fetchTime": UTC seconds, "params": {...}}.
constexpr const char* kCacheKey = "remote-config-cache";
constexpr double kTimeoutSeconds = 10;
constexpr std::size_t kMaxReplyBytes = std::size_t{256} * 1024;
constexpr int kTooManyRequests = 429;

RemoteConfig::Values valuesOf(const Json& params) {
    RemoteConfig::Values values;
    for (const auto& [key, value] : params.items()) {
        // Nulls are left out so that the default shows through. Strings lose their quotes and
        // other values stay JSON: true becomes "true" and 5 becomes "5", as flag and number
        // expect.
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : json::dump(value);
    }
    return values;
}

}  // namespace

void RemoteConfig::fetch(engine::TimeSpan expiry, std::function<void(Status)> done) {
    for (const auto& [key, value] : platform().options().remoteOverrides) overrides_[key] = value;
    const engine::Settings& settings = platform().settings();
    // The cache is tried even when there are overrides, so that they lie over the stored values;
    // overrides alone already spare the request.
    if (activateCache(expiry) || !overrides_.empty()) {
        done(Status::success);
    } else if (!settings.has("prefixRoot")) {
        done(Status::failure);
    } else {
        engine::HttpRequest request{.url = settings.get("prefixRoot") + "config",
                                    .headers = {{"X-Parse-Application-Id", settings.get("parseAppId")}},
                                    .timeout = kTimeoutSeconds,
                                    .maxReplyBytes = kMaxReplyBytes};
        platform().http().send(
            *this, std::move(request),
            [this, done = std::move(done)](const engine::HttpResponse& reply) { done(activateReply(reply)); });
    }
}

bool RemoteConfig::activateCache(engine::TimeSpan expiry) {
    const Json cache = json::parse(Prefs::getStr(kCacheKey));
    const Json& params = json::member(cache, "params");
    const auto fetched = engine::DateTime::fromEpochSeconds(json::getLong(cache, "fetchTime"));
    // With an expiry of one hour, a cache 59 minutes old is used and one of exactly an hour is
    // not.
    const engine::TimeSpan age = platform().clock().utcNow() - fetched;
    // A cache from the future was made by a wrong clock, and would otherwise never expire.
    if (!params.is_object() || age >= expiry || age.milliseconds < 0) return false;
    active_ = valuesOf(params);
    fetchTime_ = fetched;
    return true;
}

RemoteConfig::Status RemoteConfig::activateReply(const engine::HttpResponse& reply) {
    if (reply.status == kTooManyRequests) return Status::throttled;
    const Json body = json::parse(reply.body);
    const Json& params = json::member(body, "params");
    // A failed reply leaves the active values and the stored cache as they were.
    if (!reply.ok() || !params.is_object()) return Status::failure;
    active_ = valuesOf(params);
    fetchTime_ = platform().clock().utcNow();
    Prefs::setStr(kCacheKey, json::dump({{"fetchTime", fetchTime_.epochSeconds()}, {"params", params}}));
    return Status::success;
}

std::string RemoteConfig::text(std::string_view key) const {
    for (const Values* values : {&overrides_, &active_, &defaults_}) {
        // A key present with an empty text ends the search, so it hides the layers below.
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

bool RemoteConfig::flag(std::string_view key) const {
    const std::string value = engine::unicode::toLower(text(key));
    return value == "true" || value == "1";
}

std::optional<int> RemoteConfig::number(std::string_view key) const {
    const std::string value = text(key);
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const bool fits = std::abs(number) <= std::numeric_limits<int>::max();
    // The whole text must be a number: "12.9" gives 12, "12px" and an empty text give none, and
    // NaN fails the range test.
    if (error != std::errc() || end != value.data() + value.size() || !fits) return std::nullopt;
    return static_cast<int>(number);
}
