// Reads the backend's dates, which are numbers joined by "-".
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/util/Ext.h"

namespace daily {

/// A part that is not a number counts as 0.
inline std::vector<int> dateParts(std::string_view text) {
    std::vector<int> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('-', start), text.size());
        parts.push_back(Ext::asInt(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

}  // namespace daily
