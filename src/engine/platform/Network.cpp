/*
 * Cuts the host out of a URL with libcurl's parser, and judges from the system's routing table
 * whether a host could be reached, with outside addresses standing in for a name.
 */
#include "engine/platform/Network.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include "engine/platform/Curl.h"

namespace engine::network {
namespace {

// Reserved for documentation, so that only a default route leads to them.
constexpr const char* kOutsideV4 = "192.0.2.1";
constexpr const char* kOutsideV6 = "2001:db8::1";

/// Connecting a datagram socket looks up the route and sends nothing. No answer when `host` is a name.
std::optional<bool> routeToAddress(const char* host) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* address = nullptr;
    // A name makes this fail at once instead of starting a lookup, so no value means "not an
    // address", while false means an address without a route.
    if (getaddrinfo(host, "443", &hints, &address) != 0) return std::nullopt;
    const int probe = socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const bool routed = probe >= 0 && connect(probe, address->ai_addr, address->ai_addrlen) == 0;
    if (probe >= 0) close(probe);
    freeaddrinfo(address);
    return routed;
}

}  // namespace

std::string hostOf(const std::string& url) {
    const curl::Library* library = url.empty() ? nullptr : curl::library();
    if (!library) return {};
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(library->url(), library->url_cleanup);
    char* part = nullptr;
    if (!parsed || library->url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (library->url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return {};
    const std::string host = part;
    library->free(part);
    // The parser keeps the brackets of an IPv6 host: "[::1]" has 5 characters, so 3 are taken from
    // index 1, giving the "::1" that isLoopback compares with.
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

bool hasRoute(const std::string& host) {
    if (host.empty()) return false;
    if (isLoopback(host)) return true;
    if (const auto routed = routeToAddress(host.c_str())) return *routed;
    // Reached when the host is not a numeric address. One route is enough, so IPv6 is probed only
    // when IPv4 has none.
    return routeToAddress(kOutsideV4).value_or(false) || routeToAddress(kOutsideV6).value_or(false);
}

}  // namespace engine::network
