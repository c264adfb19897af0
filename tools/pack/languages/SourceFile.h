// A text source made of sections, each opened by a heading such as "[ANIMALS] Animals".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/Job.h"

namespace pack {

struct Section {
    int line = 0;
    /// What stands between the brackets.
    std::string key;
    /// What follows them.
    std::string name;
    std::vector<Line> lines;
};

class SourceFile {
public:
    SourceFile(Job& job, std::string path) : job_(job), path_(std::move(path)) {}

    /// Refuses lines that are not UTF-8.
    std::vector<Line> lines() const;
    /// Refuses text before the first heading, and repeated or empty sections.
    std::vector<Section> sections() const;

    void refuse(int line, std::string_view message) const { job_.refuse(path_, line, message); }

private:
    Job& job_;
    std::string path_;
};

std::vector<std::string> splitAtBlanks(std::string_view text);

/// The value of a line "name = value"; none for any other line.
std::optional<std::string> valueOf(std::string_view name, const Line& line);

}  // namespace pack
