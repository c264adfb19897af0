/*
 * Turns numbers, names and dates into the text that the screens show, with a few helpers for lists
 * and vectors. The language-dependent functions ask languageCode() or culture() anew on each call,
 * so a text made earlier does not follow a later change of language.
 */
#include "core/util/Ext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "core/util/BLOB.h"
#include "engine/base/Numbers.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"

int Ext::asInt(std::string_view text, int def) {
    const std::string trimmed = engine::unicode::trim(text);
    std::string_view digits = trimmed;
    // from_chars takes a minus but no plus, so one plus is dropped: "+7" gives 7. "+-7" keeps its
    // plus and therefore ends as `def`.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the whole trimmed text: "12a", an empty text and a value beyond int all
    // give `def`.
    return error == std::errc() && end == digits.data() + digits.size() ? value : def;
}

int Ext::toPercent(float k) {
    // Converting NaN to int is undefined, hence the test. With the default rounding mode ties go
    // to even: 0.125 becomes 12.5 and then 12.
    return std::isnan(k) ? 0 : static_cast<int>(std::nearbyint(engine::clamp01(k) * 100));
}

std::string Ext::toPercentStr(float k) {
    return engine::numbers::percent(toPercent(k), culture());
}

std::string Ext::withOrdinal(int n) {
    // Zero and negative numbers have no place form and are written as plain digits.
    return n > 0 ? engine::numbers::place(n, culture()) : std::to_string(n);
}

std::string Ext::shownName(std::string_view name) {
    const std::string_view prefix = BLOB::playerNamePrefix;
    if (!name.starts_with(prefix)) return std::string(name);
    // The prefix ends in a space, which is added back after the translated word. A name that a
    // player typed with this prefix is changed as well.
    return tr("PROFILE#Nameless") + " " + std::string(name.substr(prefix.size()));
}

std::string Ext::grouped(std::int64_t n) {
    return engine::numbers::grouped(n, culture());
}

std::string Ext::dateText(engine::DateTime date, std::string_view skeleton) {
    // By the language alone: Portugal's own data writes "12/06" and "quarta" where the language writes "12 de jun."
    // and "qua.".
    return date.formatLocalised(skeleton, languageCode());
}

std::string Ext::reverse(std::string_view text) {
    return engine::utf8::reversed(text);
}

std::string Ext::lowercase(std::string_view text) {
    return engine::unicode::toLower(text, languageCode());
}

std::string Ext::uppercaseFirst(std::string_view text) {
    // The first character may take several bytes, so the cut is made at a character's end and not
    // after one byte.
    const std::size_t rest = engine::utf8::byteOffset(text, 1);
    return engine::unicode::toUpperKeepingLength(text.substr(0, rest), languageCode()).append(text.substr(rest));
}

void Ext::normalize(std::vector<float>& values) {
    const float sum = std::accumulate(values.begin(), values.end(), 0.f);
    // An empty list also leaves here. Otherwise {1, 3} has the sum 4 and becomes {0.25, 0.75}.
    if (sum == 0) return;
    for (float& value : values) value /= sum;
}

engine::Vec2 Ext::rotate(engine::Vec2 v, float degrees) {
    const float cos = std::cos(engine::toRadians(degrees));
    const float sin = std::sin(engine::toRadians(degrees));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

std::vector<Ivec2> Ext::slice(const std::vector<Ivec2>& cells, int start, int end) {
    const int size = static_cast<int>(cells.size());
    const int first = std::clamp(start, 0, size);
    // With 5 cells, slice(1, -1) turns the end into 4 and returns cells 1 to 3. `first` is the
    // lower bound, so an end before the start gives an empty list and not a reversed range.
    const int last = std::clamp(end < 0 ? end + size : end, first, size);
    return {cells.begin() + first, cells.begin() + last};
}

engine::DateTime Ext::MillisecondToUtcTime(double millis) {
    return engine::DateTime().addSeconds(millis / engine::TimeSpan::kSecond);
}
