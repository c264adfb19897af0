// Whole-file operations on paths that the program itself chose. For names from elsewhere use `Files` or `Content`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::disk {

bool exists(const std::string& path);

/// Nothing unless `path` is a readable file.
std::optional<std::string> read(const std::string& path);

/// Replaces the file in one step, or logs why not and leaves it as it was. Only the user may read the new file.
bool writeAtomically(const std::string& path, std::string_view bytes);

/// The files below `folder`, sub-folders included, as sorted paths relative to it.
std::vector<std::string> list(const std::string& folder);

/// The first of "<path>.damaged", "<path>.damaged-2", ... that is free.
std::string asideName(const std::string& path);

/// Whether `name` stays below any folder that it is appended to.
bool isSafeName(std::string_view name);

std::string programFolder();

/// The game's folder below the one that an XDG variable names, or else below `fallback` in the home folder.
std::string userFolder(const char* variable, std::string_view fallback);

}  // namespace engine::disk
