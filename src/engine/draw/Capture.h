// Screen capture.
#pragma once

#include <string>

namespace engine {

/// The scene as it is now, at the device's screen size, as the bytes of a 24-bit PNG. Empty, with an error logged,
/// when nothing can be drawn.
std::string captureScreenPng();

}  // namespace engine
