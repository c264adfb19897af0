/*
 * Walks UTF-8 text one code point at a time. `read` does the decoding for all: `next` turns its
 * negative result into U+FFFD, `isValid` stops at it, and the counting functions just step over
 * it. Character indices are turned into byte offsets by walking from the start, so their cost
 * grows with the text.
 */
#include "engine/base/Utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace engine::utf8 {
namespace {

/// Negative for an invalid byte, of which exactly one is consumed.
UChar32 read(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + offset);
    // Keeps the macro within the text, so a sequence cut short at the end is invalid. At least one
    // byte must be left, which callers ensure by testing `offset` first.
    const auto available = static_cast<int>(std::min<std::size_t>(text.size() - offset, U8_MAX_LENGTH));
    int used = 0;
    UChar32 character = 0;
    U8_NEXT(bytes, used, available, character);
    // `U8_NEXT` may have passed several bytes of a broken sequence; stepping by one gives each of
    // them its own turn.
    offset += character < 0 ? 1 : used;
    return character;
}

}  // namespace

char32_t next(std::string_view text, std::size_t& offset) {
    const UChar32 character = read(text, offset);
    return character < 0 ? kReplacement : static_cast<char32_t>(character);
}

int length(std::string_view text) {
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) read(text, offset);
    return count;
}

std::size_t byteOffset(std::string_view text, int index) {
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) read(text, offset);
    return offset;
}

std::string substr(std::string_view text, int start, int count) {
    // `count` is measured from the new beginning. A start past the end leaves an empty text.
    text.remove_prefix(byteOffset(text, start));
    return std::string(count < 0 ? text : text.substr(0, byteOffset(text, count)));
}

int find(std::string_view text, std::string_view needle, int start) {
    const std::size_t found = text.find(needle, byteOffset(text, start));
    // The search works in bytes, so the result is counted back: "b" in "éab" is found at byte 3,
    // which is character 2.
    return found == std::string_view::npos ? -1 : length(text.substr(0, found));
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (std::size_t offset = 0; offset < text.size();) result.push_back(encode(next(text, offset)));
    return result;
}

std::string reversed(std::string_view text) {
    std::u32string decoded = decode(text);
    std::reverse(decoded.begin(), decoded.end());
    return encode(decoded);
}

std::u32string decode(std::string_view text) {
    std::u32string result;
    // Each character takes at least one byte, so this is always enough.
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) result += next(text, offset);
    return result;
}

std::string encode(std::u32string_view characters) {
    std::string result;
    for (const char32_t character : characters) result += encode(character);
    return result;
}

std::string encode(char32_t character) {
    // `U8_APPEND_UNSAFE` does no checks of its own, so surrogates and values beyond Unicode must
    // be replaced beforehand.
    if (character > U'\U0010FFFF' || U_IS_SURROGATE(character)) character = kReplacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, character);
    return {bytes, size};
}

bool isValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        // A U+FFFD properly written in the text is not negative here and counts as valid.
        if (read(text, offset) < 0) return false;
    }
    return true;
}

std::string sanitise(std::string_view text) {
    return isValid(text) ? std::string(text) : encode(decode(text));
}

}  // namespace engine::utf8
