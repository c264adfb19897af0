/*
 * Flattens the top level of a JSON object into a map of texts, which get then searches.
 */
#include "engine/platform/Settings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Json.h"
#include "engine/platform/Disk.h"

namespace engine {

Settings::Settings(const std::string& file) {
    const auto text = disk::read(file);
    if (!text) throw std::runtime_error("Cannot read the settings file " + file);
    // The parser's own message is left out: it quotes the text, which holds keys.
    const Json root = json::parse(*text);
    if (!root.is_object()) throw std::runtime_error("The settings file " + file + " is not a valid JSON object");
    for (const auto& [name, value] : root.items()) {
        // A null is left out, so get gives the fallback for it. Strings lose their quotes, while
        // 8080 is kept as "8080".
        if (!value.is_null()) set(name, value.is_string() ? value.get<std::string>() : json::dump(value));
    }
}

std::string Settings::get(std::string_view name, std::string_view fallback) const {
    const auto found = values_.find(name);
    // A setting stored as an empty text counts as found and hides the fallback.
    return found == values_.end() ? std::string(fallback) : found->second;
}

}  // namespace engine
