// Lenient access to the members of a JSON object.
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/util/Ext.h"
#include "engine/base/Unicode.h"

using engine::Json;

namespace {

// Booleans count as 1 and 0, and a text counts only if the number fills it: "12" is taken, "12px"
// is not. from_chars also reads "inf" and "nan", which the isfinite test turns away.
std::optional<double> asNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Integer>
Integer asInteger(const Json& value, Integer def) {
    const auto number = asNumber(value);
    if (!number) return def;
    const double rounded = std::nearbyint(*number);
    // The largest 64-bit integer has no exact double, but the lowest is a power of two and does.
    // Its negation therefore serves as an exclusive upper bound: for int, 2147483647 passes and
    // 2147483648 gives `def`.
    const auto lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    if (rounded < lowest || rounded >= -lowest) return def;
    // A double cannot hold every 64-bit integer.
    return value.is_number_integer() ? value.get<Integer>() : static_cast<Integer>(rounded);
}

}  // namespace

std::optional<Json> Ext::toJsonDict(std::string_view text) {
    Json value = engine::json::parse(text);
    if (!value.is_object()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string Ext::toJson(const Json& dict) {
    return engine::json::dump(dict);
}

bool Ext::tryOrDef(const Json& dict, std::string_view key, bool def) {
    const Json& value = engine::json::member(dict, key);
    // Numbers and numeric texts are decided here, so "0" is false and "2" is true.
    if (const auto number = asNumber(value)) return *number != 0;
    if (!value.is_string()) return def;
    const std::string text = engine::unicode::toLower(value.get_ref<const std::string&>());
    // Only "true" and "false", in either case, override the default; another text such as "yes"
    // gives `def`.
    return text == "true" || (def && text != "false");
}

int Ext::tryOrDef(const Json& dict, std::string_view key, int def) {
    return asInteger(engine::json::member(dict, key), def);
}

std::int64_t Ext::tryOrDef(const Json& dict, std::string_view key, std::int64_t def) {
    return asInteger(engine::json::member(dict, key), def);
}

float Ext::tryOrDef(const Json& dict, std::string_view key, float def) {
    const auto number = asNumber(engine::json::member(dict, key));
    // The range is tested before the cast, because converting a double beyond float's range is
    // undefined: 1e300 gives `def`.
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : def;
}

std::string Ext::tryOrDef(const Json& dict, std::string_view key, const std::string& def) {
    const Json& value = engine::json::member(dict, key);
    if (value.is_null()) return def;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return FormatArg(value.get<bool>()).text();
    // Numbers, lists and objects come back as their JSON text.
    return engine::json::dump(value);
}

// Without this overload a literal default would pick the bool version, since a pointer converts to
// bool ahead of std::string. A null default is read as an empty text.
std::string Ext::tryOrDef(const Json& dict, std::string_view key, const char* def) {
    return tryOrDef(dict, key, std::string(def ? def : ""));
}
