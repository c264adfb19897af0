// The read-only files that the build packed, by paths such as "scene/modes.json".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Paths that would leave the content folder name nothing.
class Content {
public:
    explicit Content(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }
    /// The place on disk, for libraries that open files themselves. Empty for an unsafe name.
    std::string path(std::string_view name) const;

    bool exists(std::string_view name) const;
    /// The file's bytes, which for a text are its UTF-8.
    std::optional<std::string> read(std::string_view name) const;
    /// The files below `folder` (the root when empty), sorted and relative to it.
    std::vector<std::string> list(std::string_view folder) const;

private:
    std::string root_;
};

}  // namespace engine
