/*
 * Adds writing and removing to `Content` for one folder, which the constructor makes absolute and
 * creates if needed; writes pass a name check and then go to `disk::writeAtomically`.
 */
#include "engine/platform/Files.h"

#include <filesystem>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/platform/Disk.h"

namespace engine {

namespace fs = std::filesystem;

Files::Files(const std::string& root) : Content(fs::absolute(root)) {
    std::error_code error;
    // True only when the folder was newly made, so one that already exists keeps its permissions.
    if (fs::create_directories(root, error)) fs::permissions(root, fs::perms::owner_all, error);
    if (error) throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", root, error.message()));
}

bool Files::write(std::string_view name, std::string_view bytes) {
    if (disk::isSafeName(name)) return disk::writeAtomically(path(name), bytes);
    log::warning("Refused the file name \"{}\"", name);
    return false;
}

bool Files::remove(std::string_view name) {
    std::error_code error;
    return fs::remove(path(name), error);
}

}  // namespace engine
