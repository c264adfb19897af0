// Collects what is logged while it exists.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

// Copies each line logged into `lines`, and those of level Error and above into `errors` too. The
// listener holds `this`, so the object must stay in place while it listens.
class LogCapture {
public:
    LogCapture() {
        engine::log::listen(lifetime_, [this](const engine::log::Entry& entry) {
            lines.push_back(entry.line());
            if (entry.level >= engine::log::Level::Error) errors.push_back(entry.line());
        });
    }

    bool contains(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> lines;
    /// Errors and exceptions only.
    std::vector<std::string> errors;

private:
    // Declared last and so destroyed first, before the vectors that the listener writes to.
    engine::Lifetime lifetime_;
};
