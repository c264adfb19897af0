#include "backend/rest/WebCall.h"

#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"

namespace web {
namespace {

/// Work that is tied to this ends only with the platform that holds it.
const engine::Lifetime& forever() {
    static const engine::Lifetime lifetime;
    return lifetime;
}

/// Everything before the path. Comparing it whole leaves no room for a trick such as "https://ours@theirs/".
std::string_view originOf(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
    const auto scheme = url.find(kSchemeEnd);
    if (scheme == std::string_view::npos) return {};
    return url.substr(0, url.find('/', scheme + kSchemeEnd.size()));
}

}  // namespace

bool isSecure(const std::string& url) {
    if (url.starts_with("https://")) return true;
    return url.starts_with("http://") && engine::network::isLoopback(engine::network::hostOf(url));
}

bool sameOrigin(const std::string& url, const std::string& other) {
    return !originOf(url).empty() && originOf(url) == originOf(other);
}

void send(engine::HttpRequest request, engine::Http::Completion done) {
    if (isSecure(request.url)) {
        engine::platform().http().send(forever(), std::move(request), std::move(done));
    } else if (done) {
        later([done = std::move(done)] { done({}); });
    }
}

void later(std::function<void()> fn) {
    if (engine::hasPlatform()) engine::platform().post(forever(), std::move(fn));
}

}  // namespace web
