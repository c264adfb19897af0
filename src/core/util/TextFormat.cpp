/*
 * Turns a pattern and its arguments into text in one pass from left to right. `fill` finds a field
 * and hands the text between its braces to `fillField`, which picks the argument, has
 * `FormatArg::text` write it in the asked style and pads the result. A malformed field comes back
 * as an empty optional and is copied as it stands, while an unknown style falls back to the plain
 * notation.
 */
#include "core/util/TextFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace {

/// Keeps a mistyped width or digit count from asking for a huge text.
constexpr int kMaxWidth = 200;

// The whole text has to be a number within the limit, so "", "+5" and "201" give nothing. A minus
// is accepted, as a width needs it.
std::optional<int> smallNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < -kMaxWidth || value > kMaxWidth) return std::nullopt;
    return value;
}

struct NumberStyle {
    std::size_t digits = 1;
    int decimals = 0;
};

// "D2" gives {2, 0}, "F1" gives {1, 1} and "00.000" gives {2, 3}. A missing, negative or
// unreadable count after the letter is taken as 0.
std::optional<NumberStyle> parseStyle(std::string_view style) {
    if (style.empty()) return std::nullopt;
    const int count = std::max(smallNumber(style.substr(1)).value_or(0), 0);
    if (style[0] == 'D') return NumberStyle{static_cast<std::size_t>(count), 0};
    if (style[0] == 'F') return NumberStyle{1, count};
    if (style.find_first_not_of("0.") != std::string_view::npos) return std::nullopt;
    const std::size_t point = std::min(style.find('.'), style.size());
    return NumberStyle{point, static_cast<int>(std::ranges::count(style.substr(point), '0'))};
}

// Zeros go behind the sign, and only digits before the point count: "-5.25" with 3 digits becomes
// "-005.25".
std::string withLeadingZeros(std::string number, std::size_t digits) {
    const std::size_t start = number.starts_with('-') ? 1 : 0;
    const std::size_t present = std::min(number.find('.'), number.size()) - start;
    if (present < digits) number.insert(start, digits - present, '0');
    return number;
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes. A positive width puts the
// spaces in front, a negative one behind, and longer text is not cut.
std::string padded(std::string text, int width) {
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    const auto missing = std::abs(width) - std::ranges::count_if(text, startsCharacter);
    if (missing > 0) text.insert(width < 0 ? text.size() : 0, static_cast<std::size_t>(missing), ' ');
    return text;
}

/// `field` is "index[,width][:style]".
std::optional<std::string> fillField(std::string_view field, std::span<const FormatArg> args) {
    // The colon is looked for first, so a comma inside the style is not taken for a width.
    const std::size_t colon = field.find(':');
    const std::string_view style = colon == std::string_view::npos ? "" : field.substr(colon + 1);
    const std::string_view head = field.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = smallNumber(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : smallNumber(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    return padded(args[static_cast<std::size_t>(*index)].text(style), *width);
}

}  // namespace

std::string FormatArg::text(std::string_view style) const {
    const auto parsed = parseStyle(style);
    const auto write = [&]<class T>(const T& value) -> std::string {
        if constexpr (std::is_arithmetic_v<T>) {
            if (!parsed) return fmt::format("{}", value);
            // Integers without decimals skip the conversion to double, which would round large
            // values beyond 2^53.
            const bool whole = std::is_integral_v<T> && parsed->decimals == 0;
            return withLeadingZeros(
                whole ? fmt::format("{}", value) : fmt::format("{:.{}f}", static_cast<double>(value), parsed->decimals),
                parsed->digits);
        } else {
            return value;
        }
    };
    return std::visit(write, value_);
}

std::optional<double> FormatArg::number() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
    if (const auto* single = std::get_if<float>(&value_)) return *single;
    if (const auto* wide = std::get_if<double>(&value_)) return *wide;
    return std::nullopt;
}

std::string TextFormat::fill(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    while (!pattern.empty()) {
        std::size_t used = 1;
        std::optional<std::string> filled;
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            used = 2;
        } else if (const auto close = pattern[0] == '{' ? pattern.find('}') : pattern.npos; close != pattern.npos) {
            filled = fillField(pattern.substr(1, close - 1), args);
            if (filled) used = close + 1;
        }
        // With no field filled, one character is copied: one brace of a doubled pair, or the "{"
        // of a bad field, whose rest is then scanned anew. So "{{0}}" gives "{0}".
        result += filled ? std::string_view(*filled) : pattern.substr(0, 1);
        pattern.remove_prefix(used);
    }
    return result;
}

// The arguments become texts, which ignore a style: "{0:D2}" with "5" stays "5", though a width
// still works.
std::string TextFormat::fill(std::string_view pattern, std::span<const std::string> args) {
    return fill(pattern, std::vector<FormatArg>(args.begin(), args.end()));
}
