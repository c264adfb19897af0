// Reads the packaged content by paths without extension.
#pragma once

#include <optional>
#include <string>

class IOExt {
public:
    IOExt() = delete;

    // None, with a warning, when there is no such file.
    static std::optional<std::string> importResourceBytes(const std::string& path, bool silent = true);
    static std::optional<std::string> importResourceJson(const std::string& path, bool silent = true);
    /// The name itself when there is such a picture; else empty, with a warning.
    static std::string importResourceSpriteWithName(const std::string& name, bool silent = true);
};
