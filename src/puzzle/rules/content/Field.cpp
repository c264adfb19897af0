/*
 * Checks and converts the values of a parsed file. The parse functions return an owning value,
 * while a `Field` only points into one, so the caller keeps that value alive while it reads.
 * Absent values pass through indexing and become the fallback at the end; a wrong type goes to
 * `refuse`, which throws.
 */
#include "puzzle/rules/content/Field.h"

#include <fmt/core.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Utf8.h"

namespace {

// A default value is null. It is static so that fields can point to it at any time.
const engine::Json kAbsent;

}  // namespace

engine::Json Field::parseJson(std::string_view text) {
    std::string error;
    engine::Json value = engine::json::parse(text, &error);
    if (value.is_discarded()) throw ContentError("not valid JSON: " + error);
    return value;
}

engine::Json Field::parseMessagePack(std::string_view bytes) {
    engine::Json value = engine::json::parseMessagePack(bytes);
    if (value.is_discarded()) throw ContentError("not valid MessagePack");
    return value;
}

Field Field::operator[](std::size_t index) const {
    // Elements inherit the name, so an error inside an array names the member that holds it. Both
    // branches are references, so no temporary is pointed to.
    return Field(has(index) ? (*value_)[index] : kAbsent, name_);
}

Field Field::operator[](std::string_view name) const {
    if (!absent() && !value_->is_object()) refuse("an object");
    return Field(engine::json::member(*value_, name), name);
}

bool Field::absent() const {
    return value_->is_null();
}

std::size_t Field::size() const {
    if (!absent() && !value_->is_array()) refuse("an array");
    // The size of null is 0, so an absent list reads as an empty one.
    return value_->size();
}

int Field::integer(int fallback) const {
    if (absent()) return fallback;
    // Large unsigned values need their own check: read as signed, 18446744073709551615 would
    // become -1 and seem to fit. Fractional types are refused, even 5.0.
    const bool fits = value_->is_number_unsigned()
                          ? std::in_range<int>(value_->get<std::uint64_t>())
                          : value_->is_number_integer() && std::in_range<int>(value_->get<std::int64_t>());
    if (!fits) refuse("a 32-bit integer");
    return value_->get<int>();
}

float Field::number(float fallback) const {
    if (absent()) return fallback;
    if (!value_->is_number()) refuse("a number");
    return value_->get<float>();
}

bool Field::flag(bool fallback) const {
    if (absent()) return fallback;
    if (!value_->is_boolean()) refuse("true or false");
    return value_->get<bool>();
}

std::string Field::text(std::string_view fallback) const {
    if (absent()) return std::string(fallback);
    const auto* text = value_->get_ptr<const std::string*>();
    if (!text || !engine::utf8::isValid(*text)) refuse("a UTF-8 text");
    return *text;
}

std::vector<int> Field::integers() const {
    // A null element keeps its place as 0, so [4, null, 9] gives 4, 0, 9 and later indices do not
    // shift.
    return list([](Field element) { return element.integer(); });
}

std::vector<std::string> Field::texts() const {
    return list([](Field element) { return element.text(); });
}

void Field::refuse(std::string_view expected) const {
    constexpr int kShownCharacters = 40;
    // Cuts the dump by characters, so a huge value cannot flood the message.
    throw ContentError(fmt::format("expected {} in {}, found {}", expected, name_,
                                   engine::utf8::substr(engine::json::dump(*value_), 0, kShownCharacters)));
}
