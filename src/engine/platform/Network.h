// Questions about addresses that can be answered at once, without sending anything.
#pragma once

#include <string>

namespace engine::network {

/// Empty when `url` is not one. An IPv6 address comes without its brackets.
std::string hostOf(const std::string& url);

bool isLoopback(const std::string& host);

/// For a name, which would take time to look up, tells whether there is a route to the outside at all.
bool hasRoute(const std::string& host);

}  // namespace engine::network
