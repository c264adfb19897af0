/*
 * Reads JSON and MessagePack in two passes: `Checker` first walks the input while keeping only a
 * depth and a fault, and what it accepts is then parsed into values. The typed getters find their
 * value through `member` and give the fallback when its type or range does not fit.
 */
#include "engine/base/Json.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace engine::json {
namespace {

/// A first pass that builds nothing and stops at the first fault or at too deep a nesting.
class Checker : public nlohmann::json_sax<Json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    // Objects and arrays share one depth, so the 65th level is refused whatever the mix. Returning
    // false stops the walk.
    bool start_object(std::size_t) override { return ++depth_ <= kMaxDepth; }
    bool start_array(std::size_t) override { return ++depth_ <= kMaxDepth; }
    bool end_object() override { return --depth_ >= 0; }
    bool end_array() override { return --depth_ >= 0; }
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        fault = error.what();
        return false;
    }

    // Stands unless `parse_error` replaces it, since input refused for its size or depth never
    // gets there.
    std::string fault = "too long or too deeply nested";

private:
    int depth_ = 0;
};

bool acceptable(std::string_view input, Json::input_format_t format, std::string* error) {
    Checker checker;
    // The size is tested first, so that input that is too long is not walked at all.
    if (input.size() <= kMaxBytes && Json::sax_parse(input, &checker, format)) return true;
    if (error) *error = checker.fault;
    return false;
}

}  // namespace

Json parse(std::string_view text, std::string* error) {
    if (!acceptable(text, Json::input_format_t::json, error)) return Json::value_t::discarded;
    return Json::parse(text, nullptr, false);
}

Json parseMessagePack(std::string_view bytes) {
    if (!acceptable(bytes, Json::input_format_t::msgpack, nullptr)) return Json::value_t::discarded;
    // The first flag refuses bytes left over after the value; the second gives a discarded value
    // instead of an exception.
    return Json::from_msgpack(bytes, true, false);
}

std::string dump(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    // Static, because the function returns a reference that must outlive the call. `find` gives
    // `end()` for a value that is no object, so lookups can be chained without checking each step.
    static const Json kNull;
    const auto found = object.find(std::string(key));
    return found == object.end() ? kNull : *found;
}

std::string getString(const Json& object, std::string_view key, std::string_view fallback) {
    const Json& value = member(object, key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int getInt(const Json& object, std::string_view key, int fallback) {
    const std::int64_t value = getLong(object, key, fallback);
    // A number too large for an int gives the fallback and is not cut: 3000000000 does not wrap
    // round.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t getLong(const Json& object, std::string_view key, std::int64_t fallback) {
    // 2^63 is the first double above the range of int64. The negated comparison below also refuses
    // NaN, and fractions that pass are cut towards zero: 2.9 gives 2.
    constexpr double kLimit = 0x1p63;
    const Json& value = member(object, key);
    if (!value.is_number()) return fallback;
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) return fallback;
    if (value.is_number_float() && !(std::abs(value.get<double>()) < kLimit)) return fallback;
    return value.get<std::int64_t>();
}

double getDouble(const Json& object, std::string_view key, double fallback) {
    const Json& value = member(object, key);
    // Integers are accepted too and converted to double.
    return value.is_number() ? value.get<double>() : fallback;
}

bool getBool(const Json& object, std::string_view key, bool fallback) {
    const Json& value = member(object, key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

}  // namespace engine::json
