/*
 * Makes a uniquely named folder under the system's temporary one and removes it, contents
 * included, when the object dies; it also reads the source tree's place from a text file one level
 * above the program's folder.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/platform/Disk.h"

namespace fs = std::filesystem;

TempDir::TempDir() : path_(fs::temp_directory_path() / "lumigrid-test-XXXXXX") {
    // mkdtemp overwrites the six X's in place, so from here on path_ holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const {
    std::string file = path(name);
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string sourceRoot() {
    std::string root = engine::disk::read(engine::disk::programFolder() + "/../source-root.txt").value_or(".");
    while (root.ends_with('\n')) root.pop_back();
    return root;
}
