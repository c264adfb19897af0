/*
 * Reads sources, writes outputs and collects faults for a packing step. A fault does not stop the
 * run: refuse() stores a message and the caller goes on, so one run can report many. Each write()
 * also notes its output name, and removeStale() deletes what has no such note, so it must come
 * after the folder's last write.
 */
#include "pack/Job.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Disk.h"

namespace pack {

namespace fs = std::filesystem;

Job::Job(std::string sourceRoot, std::string outputRoot)
    : sourceRoot_(std::move(sourceRoot)), outputRoot_(std::move(outputRoot)) {}

std::string Job::read(const std::string& source) {
    auto bytes = engine::disk::read(fs::path(sourceRoot_) / source);
    if (!bytes) refuse(source, 0, "cannot be read");
    return std::move(bytes).value_or("");
}

std::vector<Line> Job::readLines(const std::string& source) {
    std::vector<Line> lines;
    std::istringstream stream(read(source));
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        if (!engine::utf8::isValid(text)) refuse(source, number, "is not UTF-8");
        text = engine::unicode::trim(text);
        if (!text.empty() && !text.starts_with("//")) lines.push_back({number, text});
    }
    return lines;
}

std::vector<std::string> Job::list(const std::string& folder, std::string_view suffix) const {
    std::vector<std::string> sources;
    for (const std::string& name : engine::disk::list(fs::path(sourceRoot_) / folder)) {
        // The path stays relative to the source root, so it can go straight back into read().
        if (name.ends_with(suffix)) sources.push_back(fs::path(folder) / name);
    }
    return sources;
}

void Job::write(const std::string& output, std::string_view bytes) {
    const fs::path path = fs::path(outputRoot_) / output;
    // Noted even when the file turns out to be unchanged; otherwise removeStale() would delete it.
    written_.insert(output);
    if (engine::disk::read(path) == bytes) return;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // A folder that could not be created shows up here, as the file does not open. The flush
    // brings out write errors while the stream can still be tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) refuse(path.string(), 0, "cannot be written");
}

void Job::removeStale(const std::string& folder) const {
    for (const std::string& name : engine::disk::list(fs::path(outputRoot_) / folder)) {
        const fs::path output = fs::path(folder) / name;
        if (!written_.contains(output)) fs::remove(outputRoot_ / output);
    }
}

void Job::refuse(std::string_view source, int line, std::string_view message) {
    faults_.push_back(line > 0 ? fmt::format("{}:{}: {}", source, line, message)
                               : fmt::format("{}: {}", source, message));
}

int lineAt(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

}  // namespace pack
