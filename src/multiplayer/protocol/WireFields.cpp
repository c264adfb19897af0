/*
 * Splits a record from front to back and joins numbers into one, with bad input read as empty or
 * 0.
 */
#include "multiplayer/protocol/WireFields.h"

#include <algorithm>
#include <charconv>

std::string_view WireFields::text() {
    // Without a separator the whole rest is the field. "5||7" gives "5", "" and "7".
    const std::string_view field = rest_.substr(0, rest_.find(separator_));
    rest_.remove_prefix(std::min(field.size() + 1, rest_.size()));
    return field;
}

int WireFields::toNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // "12x" stops before the end, and an overflowing number leaves the initial 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

std::string WireFields::join(std::initializer_list<int> numbers) {
    std::string joined;
    for (const int number : numbers) {
        if (!joined.empty()) joined += kFieldSeparator;
        joined += std::to_string(number);
    }
    return joined;
}

std::string WireFields::withoutSeparators(std::string_view text) {
    std::string safe(text);
    std::replace(safe.begin(), safe.end(), kFieldSeparator, ' ');
    std::replace(safe.begin(), safe.end(), kRecordSeparator, ' ');
    return safe;
}
