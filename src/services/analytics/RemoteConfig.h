// The backend's configuration values, with their defaults and a cache that lasts from one launch to the next.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"

namespace engine {
struct HttpResponse;
}

class RemoteConfig : public engine::Lifetime {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    enum class Status { success, throttled, failure };

    void setDefaults(Values defaults) { defaults_ = std::move(defaults); }
    /// Makes the backend's values the active ones. Those fetched less than `expiry` ago are served at once, without a
    /// request. The platform's overrides count as sent, and as a success whatever the backend does.
    void fetch(engine::TimeSpan expiry, std::function<void(Status)> done);
    /// When the active values were fetched.
    engine::DateTime fetchTime() const { return fetchTime_; }

    /// The active value, else the default, else empty.
    std::string text(std::string_view key) const;
    bool flag(std::string_view key) const;
    /// Truncated toward zero; none unless it is a number that fits.
    std::optional<int> number(std::string_view key) const;

private:
    bool activateCache(engine::TimeSpan expiry);
    Status activateReply(const engine::HttpResponse& reply);

    Values defaults_;
    Values active_;
    Values overrides_;
    engine::DateTime fetchTime_;
};
