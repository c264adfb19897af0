#include "backend/legacy/GiderosDataParser.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

// The file is a dump of numbered tables:
//
//   -- Table: {1}
//   {
//      ["username"]="Ada",
//      ["game_played_count"]=120,
//      ["phone_highscores_blitz"]={2},
//   },

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kTableMarker = "-- Table: {";
constexpr std::string_view kKeyStart = "[\"";
constexpr std::string_view kKeyEnd = "\"]=";
constexpr auto npos = std::string_view::npos;

// Far beyond any real file. They keep tables that share their children from growing into an enormous tree.
constexpr int kMaxDepth = 16;
constexpr std::size_t kMaxEntries = 200'000;

/// A text, or the number of another table.
using RawValue = std::variant<std::string, std::size_t>;
using RawTable = std::map<std::string, RawValue>;

/// The digits that `text` starts with, if a closing brace follows them.
std::optional<std::string_view> digitsBeforeBrace(std::string_view text) {
    const auto end = text.find_first_not_of(kDigits);
    if (end == npos || text[end] != '}') return std::nullopt;
    return text.substr(0, end);
}

std::optional<RawValue> readValue(std::string_view text) {
    if (text.starts_with('"') && text.rfind('"') > 0) return std::string(text.substr(1, text.rfind('"') - 1));
    if (text.starts_with('{')) {
        const auto digits = digitsBeforeBrace(text.substr(1));
        if (!digits || digits->empty()) return std::nullopt;
        std::size_t number = 0;
        std::from_chars(digits->data(), digits->data() + digits->size(), number);
        return number;
    }
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    const std::string_view number = text.substr(0, text.find_first_not_of(kDigits, sign));
    if (number.size() == sign) return std::nullopt;
    return std::string(number);
}

void readEntry(std::string_view line, RawTable& table) {
    const auto start = line.find(kKeyStart);
    if (start == npos) return;
    line.remove_prefix(start + kKeyStart.size());
    const auto end = line.rfind(kKeyEnd);
    if (end == npos) return;
    if (auto value = readValue(line.substr(end + kKeyEnd.size())))
        table[std::string(line.substr(0, end))] = std::move(*value);
}

/// Where the line's table marker ends, if it has one. A marker inside an entry is only part of a text.
std::size_t markerEnd(std::string_view line) {
    const auto start = line.find(kTableMarker);
    if (start == npos || line.find(kKeyStart) < start) return npos;
    const auto digits = digitsBeforeBrace(line.substr(start + kTableMarker.size()));
    return digits ? start + kTableMarker.size() + digits->size() + 1 : npos;
}

std::vector<RawTable> readTables(std::string_view text) {
    std::vector<RawTable> tables;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        for (auto end = markerEnd(line); end != npos; end = markerEnd(line)) {
            tables.emplace_back();
            line.remove_prefix(end);
        }
        if (!tables.empty()) readEntry(line, tables.back());
    }
    return tables;
}

/// The table `number`, with its references replaced by the tables that they name.
GiderosTable GetCombinedData(const std::vector<RawTable>& tables, std::size_t number, int depth, std::size_t& entries) {
    if (number < 1 || number > tables.size()) throw std::runtime_error("a table is missing");
    entries += tables[number - 1].size();
    if (depth > kMaxDepth || entries > kMaxEntries) throw std::runtime_error("its tables do not form a tree");
    GiderosTable table;
    for (const auto& [key, value] : tables[number - 1]) {
        if (const auto* child = std::get_if<std::size_t>(&value)) {
            table.entries[key] =
                std::make_shared<const GiderosTable>(GetCombinedData(tables, *child, depth + 1, entries));
        } else {
            table.entries[key] = std::get<std::string>(value);
        }
    }
    return table;
}

}  // namespace

std::optional<GiderosCacheDataModel> GiderosDataParser::GetCache(Stats2& stats, std::string_view subCategories) {
    const engine::Files& files = engine::platform().files();
    const auto text = files.read(GIDEROS_DATA_PATH);
    if (!text) {
        engine::log::debug("{} file is not found", files.path(GIDEROS_DATA_PATH));
        return std::nullopt;
    }
    return parse(*text, stats, subCategories);
}

std::optional<GiderosCacheDataModel> GiderosDataParser::parse(std::string_view text, Stats2& stats,
                                                              std::string_view subCategories) {
    try {
        const std::vector<RawTable> tables = readTables(text);
        std::size_t entries = 0;
        // A fault in a table that the root does not lead to means a broken file all the same.
        for (std::size_t number = 2; number <= tables.size(); ++number) GetCombinedData(tables, number, 0, entries);
        return GiderosCacheDataModel(GetCombinedData(tables, 1, 0, entries), stats, subCategories);
    } catch (const std::runtime_error& error) {
        engine::log::warning("the earlier version's settings are not imported: {}", error.what());
        return std::nullopt;
    }
}
