// Case mapping, character classes and ordering. A locale is a language code such as "tr"; empty means no language.
#pragma once

#include <string>
#include <string_view>

namespace engine::unicode {

/// Full mapping: the length may change ("ß" becomes "SS").
std::string toUpper(std::string_view text, std::string_view locale = {});
std::string toLower(std::string_view text, std::string_view locale = {});

/// Maps each character to exactly one ("ß" stays), so that offsets into the text still hold.
std::string toUpperKeepingLength(std::string_view text, std::string_view locale = {});

/// Every word with a capital first and small letters after it.
std::string toTitle(std::string_view text, std::string_view locale = {});

bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// Dictionary order of the language: negative, zero or positive.
int compare(std::string_view a, std::string_view b, std::string_view locale = {});

bool isLetter(char32_t character);
bool isDigit(char32_t character);
bool isUpper(char32_t character);
bool isSpace(char32_t character);

/// The text without white space at either end.
std::string trim(std::string_view text);

/// The text as it can be shown: control characters and line or paragraph separators become blanks, and formatting
/// characters (zero-width ones, byte-order marks, direction overrides), which show nothing, go.
std::string visible(std::string_view text);

}  // namespace engine::unicode
