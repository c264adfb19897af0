// Reading JSON that comes from outside (saves, servers, peers) without trusting it, and writing it without throwing.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

/// Objects keep the order of their keys. Include <nlohmann/json.hpp> in source files that work with values.
using Json = nlohmann::ordered_json;

namespace json {

/// Deeper nesting is refused, since the library copies and writes values by recursion.
inline constexpr int kMaxDepth = 64;
inline constexpr std::size_t kMaxBytes = std::size_t{32} * 1024 * 1024;

/// The value, or one for which `is_discarded()` holds (and `is_object()` and the like do not) when the text is
/// malformed, too deep or too long. `error`, if given, is then told why.
Json parse(std::string_view text, std::string* error = nullptr);

/// The same for MessagePack bytes.
Json parseMessagePack(std::string_view bytes);

/// Compact unless `indent` is given. Invalid UTF-8 is written as U+FFFD.
std::string dump(const Json& value, int indent = -1);

/// The member `key`, or null when `object` is no object or lacks it.
const Json& member(const Json& object, std::string_view key);

// A member of the expected type and range, or else the fallback.
std::string getString(const Json& object, std::string_view key, std::string_view fallback = {});
int getInt(const Json& object, std::string_view key, int fallback = 0);
std::int64_t getLong(const Json& object, std::string_view key, std::int64_t fallback = 0);
double getDouble(const Json& object, std::string_view key, double fallback = 0);
bool getBool(const Json& object, std::string_view key, bool fallback = false);

}  // namespace json
}  // namespace engine
