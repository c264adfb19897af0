/*
 * Turns the lines of a text source into headed sections and offers two helpers that take a single
 * line apart. sections() builds on lines(), so it parses valid UTF-8 only. After a refusal the
 * loops go on to the next line or section.
 */
#include "pack/languages/SourceFile.h"

#include <fmt/core.h>

#include <set>

#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"

namespace pack {

std::vector<Line> SourceFile::lines() const {
    std::vector<Line> valid;
    for (Line& line : job_.readLines(path_)) {
        if (engine::utf8::isValid(line.text)) {
            valid.push_back(std::move(line));
        } else {
            refuse(line.number, "the line is not UTF-8");
        }
    }
    return valid;
}

std::vector<Section> SourceFile::sections() const {
    std::vector<Section> sections;
    for (Line& line : lines()) {
        const std::size_t close = line.text.find(']');
        // In "[ANIMALS] Animals" the bracket closes at 8, which gives the key "ANIMALS" and the
        // name "Animals". A line without the closing bracket counts as ordinary text.
        if (line.text.starts_with('[') && close != std::string::npos) {
            sections.push_back(
                {line.number, line.text.substr(1, close - 1), engine::unicode::trim(line.text.substr(close + 1))});
        } else if (sections.empty()) {
            refuse(line.number, "expected a [heading] first");
        } else {
            sections.back().lines.push_back(std::move(line));
        }
    }
    std::set<std::string> keys;
    for (const Section& section : sections) {
        if (!keys.insert(section.key).second) refuse(section.line, fmt::format("[{}] is repeated", section.key));
        if (section.lines.empty()) refuse(section.line, fmt::format("[{}] is empty", section.key));
    }
    return sections;
}

std::vector<std::string> splitAtBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(kBlanks, start);
        // For the last word `end` may be npos; substr then stops at the end of the text, and the
        // next search ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::optional<std::string> valueOf(std::string_view name, const Line& line) {
    const std::size_t equals = line.text.find('=');
    // Only the first "=" divides the line, so "a = b = c" gives "b = c".
    if (equals == std::string::npos || engine::unicode::trim(line.text.substr(0, equals)) != name) return std::nullopt;
    return engine::unicode::trim(line.text.substr(equals + 1));
}

}  // namespace pack
