// A strict view of one value of a parsed file. An absent or null value reads as the default; one of the wrong type
// throws `ContentError`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Json.h"
#include "puzzle/rules/PuzzleMode.h"
#include "puzzle/rules/content/ContentError.h"

class Field {
public:
    explicit Field(const engine::Json& value, std::string_view name = "the root") : value_(&value), name_(name) {}

    /// Both throw `ContentError` for malformed input.
    static engine::Json parseJson(std::string_view text);
    static engine::Json parseMessagePack(std::string_view bytes);

    /// An element of an array; absent past its end.
    Field operator[](std::size_t index) const;
    /// A member of an object. The name must outlive the result.
    Field operator[](std::string_view name) const;

    bool absent() const;
    /// Whether an array has this element, even a null one.
    bool has(std::size_t index) const { return index < size(); }
    std::size_t size() const;

    int integer(int fallback = 0) const;
    float number(float fallback = 0) const;
    bool flag(bool fallback = false) const;
    std::string text(std::string_view fallback = {}) const;
    std::vector<int> integers() const;
    std::vector<std::string> texts() const;

    template <NamedEnum Enum>
    Enum numbered() const {
        if (const auto value = enumFromInt<Enum>(integer())) return *value;
        refuse("a known number");
    }

    template <NamedEnum Enum>
    Enum named() const {
        if (const auto value = enumFromName<Enum>(text())) return *value;
        refuse("a known name");
    }

    /// Every element of an array, through `read`.
    template <class Read>
    auto list(Read read) const {
        std::vector<std::invoke_result_t<Read, Field>> result;
        result.reserve(size());
        for (std::size_t i = 0; i < size(); ++i) result.push_back(read((*this)[i]));
        return result;
    }

    [[noreturn]] void refuse(std::string_view expected) const;

private:
    const engine::Json* value_;
    std::string_view name_;
};
