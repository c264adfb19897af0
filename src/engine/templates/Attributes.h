// The attributes of one template element, with its styles and parameters applied, read as typed values.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Every reader throws `std::invalid_argument`, naming the attribute, for a value that it cannot read.
class Attributes {
public:
    /// A distance in canvas units, or a share of the parent.
    struct Length {
        float units = 0;
        float share = 0;
    };

    struct Entry {
        std::string_view name;
        std::string value;
        /// A style may hold attributes that an element has no use for.
        bool fromStyle = false;
        mutable bool read = false;
    };

    void set(std::string_view name, std::string value, bool fromStyle = false);
    const std::vector<Entry>& entries() const { return entries_; }
    /// Catches misspelt attributes.
    void requireAllRead() const;

    /// Null when it is not given or empty.
    const std::string* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    std::vector<std::string_view> words(std::string_view name) const;
    bool flag(std::string_view name, bool fallback) const;
    float number(std::string_view name, float fallback) const;
    std::vector<float> numbers(std::string_view name) const;
    /// One number stands for both.
    Vec2 pair(std::string_view name, Vec2 fallback) const;
    std::optional<Length> length(std::string_view name) const;
    Vec2 alignment(std::string_view name, Vec2 fallback) const;
    /// The index of the value among `options`; 0 when it is not given.
    int choice(std::string_view name, std::initializer_list<std::string_view> options) const;

    static float toNumber(std::string_view name, std::string_view text);
    [[noreturn]] static void reject(std::string_view name, std::string_view value);

private:
    std::vector<Entry> entries_;
};

std::vector<std::string_view> splitWords(std::string_view text);

}  // namespace engine
