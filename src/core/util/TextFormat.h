// Fills format strings in the composite notation of logs and translations: "{0}", "{1,-20}", "{0:D2}", "{1:00.000}".
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "puzzle/rules/PuzzleMode.h"

/// One argument of a format: a text, a number, a bool ("True", "False"), a named enumeration or anything with ToString.
class FormatArg {
public:
    FormatArg(std::string text) : value_(std::move(text)) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(const char* text) : value_(std::string(text ? text : "")) {}
    FormatArg(char letter) : value_(std::string(1, letter)) {}
    FormatArg(bool flag) : value_(std::string(flag ? "True" : "False")) {}
    FormatArg(float number) : value_(number) {}
    FormatArg(double number) : value_(number) {}
    template <std::integral Number>
    FormatArg(Number number) : value_(static_cast<std::int64_t>(number)) {}
    template <NamedEnum Enum>
    FormatArg(Enum value) : FormatArg(nameOf(value)) {}
    template <class T>
        requires requires(const T& object) { object.ToString(); }
    FormatArg(const T& object) : value_(object.ToString()) {}

    /// `style` is what follows the colon: "D2" (least digits), "F1" (decimals) or a pattern of zeros like "00.000".
    std::string text(std::string_view style = {}) const;
    /// The value, when it is a number.
    std::optional<double> number() const;
    bool isWholeNumber() const { return std::holds_alternative<std::int64_t>(value_); }

private:
    std::variant<std::string, std::int64_t, float, double> value_;
};

class TextFormat {
public:
    TextFormat() = delete;

    template <class... Args>
    static std::string format(std::string_view pattern, const Args&... args) {
        const std::initializer_list<FormatArg> list{FormatArg(args)...};
        return fill(pattern, std::span(list.begin(), list.size()));
    }

    /// "{{" and "}}" stand for one brace. A field that is malformed or has no argument stays as it is written.
    static std::string fill(std::string_view pattern, std::span<const FormatArg> args);
    static std::string fill(std::string_view pattern, std::span<const std::string> args);
};
