/*
 * Reads, replaces, lists and names files through the standard library and POSIX calls, reporting
 * failure in the result instead of throwing file-system errors. Replacement goes through a draft
 * beside the target that is written, flushed and then renamed, so a reader sees either the old
 * content or the new.
 */
#include "engine/platform/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace engine::disk {
namespace {

namespace fs = std::filesystem;

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // An interrupted call wrote nothing and is repeated; a short write drops the part that is
        // done and goes on with the rest.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Flushed before the caller renames; otherwise a power cut could leave the new name on a file
    // without its content.
    return ::fsync(file) == 0;
}

}  // namespace

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken fails here instead of yielding a tail of zeros.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool writeAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // The draft lies in the target's own folder because `rename` cannot cross file systems.
    // `mkostemp` fills in the X's and creates the file for its owner alone.
    std::string draft = path + ".XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    const bool done = file >= 0 && writeAll(file, bytes) && ::rename(draft.c_str(), path.c_str()) == 0;
    // Saved at once, because `close` and `unlink` may overwrite `errno`.
    const int cause = errno;
    if (file >= 0) ::close(file);
    if (done) return true;

    if (file >= 0) ::unlink(draft.c_str());
    log::error("Cannot write {}: {}", path, std::generic_category().message(cause));
    return false;
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the walk, so a missing folder gives an empty list.
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) names.push_back(entry->path().lexically_relative(folder));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string asideName(const std::string& path) {
    std::string name = path + ".damaged";
    for (int number = 2; exists(name); ++number) name = fmt::format("{}.damaged-{}", path, number);
    return name;
}

bool isSafeName(std::string_view name) {
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == '\\'; };
    if (name.empty() || name.front() == '/' || std::any_of(name.begin(), name.end(), forbidden)) return false;
    const fs::path path(name);
    // Whole parts are compared: "a/../b" is refused, "a..b" is not.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".." || part == "."; });
}

std::string programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::string userFolder(const char* variable, std::string_view fallback) {
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    // A relative value of the variable is ignored. With HOME "/home/u" and the fallback
    // ".local/share" the result is "/home/u/.local/share/lumigrid".
    const fs::path base = chosen && chosen[0] == '/' ? fs::path(chosen) : fs::path(home ? home : ".") / fallback;
    return base / "lumigrid";
}

}  // namespace engine::disk
