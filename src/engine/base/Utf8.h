// UTF-8 text by characters (code points). A byte that is not valid UTF-8 counts as one character, U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// Reads the character at byte `offset`, which must lie inside `text`, and moves `offset` past it.
char32_t next(std::string_view text, std::size_t& offset);

int length(std::string_view text);

/// `count` characters from character `start` on; all the rest for a negative count. Clamped to the text.
std::string substr(std::string_view text, int start, int count = -1);

/// The byte at which character `index` starts, or the size of the text when it has no such character.
std::size_t byteOffset(std::string_view text, int index);

/// The character index of the first `needle` at or after character `start`, or -1.
int find(std::string_view text, std::string_view needle, int start = 0);

/// One text for each character.
std::vector<std::string> characters(std::string_view text);

std::string reversed(std::string_view text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::string encode(char32_t character);

bool isValid(std::string_view text);

/// The text with each invalid byte replaced by U+FFFD.
std::string sanitise(std::string_view text);

}  // namespace engine::utf8
