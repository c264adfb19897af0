/*
 * Turns the raw strings of one element into numbers, flags, lengths and choices. The typed readers
 * all go through `find`, which marks an entry as read, and text they cannot make sense of ends in
 * `reject`, which throws. Values are set first and read next; `requireAllRead` belongs at the end,
 * as it reports what nobody has asked for.
 */
#include "engine/templates/Attributes.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace engine {

// The words are views into `text`, which must outlive them. Only spaces separate words, and a run
// of spaces yields no empty word.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; (at = text.find_first_not_of(' ', at)) != std::string_view::npos;
         at += words.back().size()) {
        words.push_back(text.substr(at, text.find(' ', at) - at));
    }
    return words;
}

void Attributes::reject(std::string_view name, std::string_view value) {
    throw std::invalid_argument(fmt::format("{}=\"{}\" makes no sense", name, value));
}

float Attributes::toNumber(std::string_view name, std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be the number: "12px" stops before the end, and "inf" parses but is
    // not finite.
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end || !std::isfinite(value))
        reject(name, text);
    return value;
}

// A repeated name replaces the entry where it stands and clears its read mark. The name is kept as
// a view, so its characters must outlive this object.
void Attributes::set(std::string_view name, std::string value, bool fromStyle) {
    const auto known = std::ranges::find(entries_, name, &Entry::name);
    (known == entries_.end() ? entries_.emplace_back() : *known) = {name, std::move(value), fromStyle};
}

void Attributes::requireAllRead() const {
    for (const Entry& entry : entries_) {
        if (entry.read || entry.fromStyle || entry.value.empty()) continue;
        throw std::invalid_argument(fmt::format("the attribute \"{}\" has no meaning here", entry.name));
    }
}

const std::string* Attributes::find(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end()) return nullptr;
    // An empty value counts as read too, although the caller gets null and uses its fallback.
    entry->read = true;
    return entry->value.empty() ? nullptr : &entry->value;
}

std::string Attributes::text(std::string_view name, std::string_view fallback) const {
    const std::string* value = find(name);
    return value ? *value : std::string(fallback);
}

std::vector<std::string_view> Attributes::words(std::string_view name) const {
    const std::string* value = find(name);
    return value ? splitWords(*value) : std::vector<std::string_view>();
}

bool Attributes::flag(std::string_view name, bool fallback) const {
    return has(name) ? choice(name, {"false", "true"}) == 1 : fallback;
}

float Attributes::number(std::string_view name, float fallback) const {
    const std::string* value = find(name);
    return value ? toNumber(name, *value) : fallback;
}

std::vector<float> Attributes::numbers(std::string_view name) const {
    std::vector<float> values;
    for (const std::string_view word : words(name)) values.push_back(toNumber(name, word));
    return values;
}

Vec2 Attributes::pair(std::string_view name, Vec2 fallback) const {
    const std::vector<float> values = numbers(name);
    if (values.size() > 2) reject(name, text(name));
    // "4" gives {4, 4}, since front and back are then the same word; "4 8" gives {4, 8}.
    return values.empty() ? fallback : Vec2{values.front(), values.back()};
}

std::optional<Attributes::Length> Attributes::length(std::string_view name) const {
    const std::string* value = find(name);
    if (!value) return std::nullopt;
    if (!value->ends_with('%')) return Length{.units = toNumber(name, *value)};
    // "50%" becomes a share of 0.5, with the units left at 0.
    return Length{.share = toNumber(name, std::string_view(*value).substr(0, value->size() - 1)) / 100};
}

Vec2 Attributes::alignment(std::string_view name, Vec2 fallback) const {
    if (!has(name)) return fallback;
    // An axis that no word mentions is centred, not taken from the fallback: "left" gives {0,
    // 0.5}.
    Vec2 align{0.5f, 0.5f};
    for (const std::string_view word : words(name)) {
        if (word == "left" || word == "right") {
            align.x = word == "right" ? 1 : 0;
        } else if (word == "bottom" || word == "top") {
            align.y = word == "top" ? 1 : 0;
        } else if (word != "center") {
            reject(name, word);
        }
    }
    return align;
}

// Some callers cast the index to an enum, so the order of their options matters.
int Attributes::choice(std::string_view name, std::initializer_list<std::string_view> options) const {
    const std::string* value = find(name);
    if (!value) return 0;
    const auto* found = std::ranges::find(options, *value);
    if (found == options.end()) reject(name, *value);
    return static_cast<int>(found - options.begin());
}

}  // namespace engine
