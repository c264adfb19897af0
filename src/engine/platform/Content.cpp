/*
 * Looks up packed files by joining their names to the root; a name that `disk::isSafeName` refuses
 * becomes an empty path, which is handed to `disk` in its place.
 */
#include "engine/platform/Content.h"

#include "engine/platform/Disk.h"

namespace engine {

std::string Content::path(std::string_view name) const {
    return disk::isSafeName(name) ? root_ + '/' + std::string(name) : std::string();
}

bool Content::exists(std::string_view name) const {
    return disk::exists(path(name));
}

std::optional<std::string> Content::read(std::string_view name) const {
    return disk::read(path(name));
}

std::vector<std::string> Content::list(std::string_view folder) const {
    return disk::list(folder.empty() ? root_ : path(folder));
}

}  // namespace engine
