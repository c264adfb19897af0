// The paths of the REST interface, below the server's address.
#pragma once

namespace parsePath {

inline constexpr const char* prefixUsersBare = "users";
inline constexpr const char* prefixUsers = "users/";
inline constexpr const char* prefixLogin = "login";
inline constexpr const char* prefixInstallations = "installations";
inline constexpr const char* prefixObject = "classes/";
inline constexpr const char* prefixFiles = "files/";
inline constexpr const char* prefixFunction = "functions/";
inline constexpr const char* prefixScreenshots = "Screenshots/";
inline constexpr const char* prefixPrefs = "prefs";

}  // namespace parsePath
