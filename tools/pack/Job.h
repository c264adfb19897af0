// One run of a packing step: where it reads and writes, and what it found wrong.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct Line {
    int number;
    std::string text;
};

/// Sources are named from the root of the source tree ("content/art/pictures.txt"), outputs from the output folder.
class Job {
public:
    Job(std::string sourceRoot, std::string outputRoot);

    /// Also takes absolute paths. A file that cannot be read is refused and reads as empty.
    std::string read(const std::string& source);
    /// The trimmed lines of a text file, without blank lines and "//" comment lines.
    std::vector<Line> readLines(const std::string& source);
    /// The sources below `folder` that end in `suffix`, sorted.
    std::vector<std::string> list(const std::string& folder, std::string_view suffix = {}) const;

    void write(const std::string& output, std::string_view bytes);
    /// Deletes what earlier runs left below an output folder.
    void removeStale(const std::string& folder) const;

    /// Records a fault as "file:line: message". Line 0 stands for the whole file.
    void refuse(std::string_view source, int line, std::string_view message);
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::string sourceRoot_;
    std::string outputRoot_;
    std::set<std::string> written_;
    std::vector<std::string> faults_;
};

/// The line, counted from 1, on which byte `offset` stands.
int lineAt(std::string_view text, std::size_t offset);

}  // namespace pack
