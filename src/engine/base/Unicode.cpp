/*
 * Wraps ICU's case, class and collation functions for UTF-8 text. Operations on whole texts go
 * through ICU's UTF-16 string by way of `toIcu` and `fromIcu`; those that work by character decode
 * to code points with `utf8::decode` and encode again. On either path invalid bytes are read as
 * U+FFFD.
 */
#include "engine/base/Unicode.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "engine/base/Utf8.h"

namespace engine::unicode {
namespace {

icu::UnicodeString toIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

std::string fromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

icu::Locale localeOf(std::string_view name) {
    return {std::string(name).c_str()};
}

}  // namespace

std::string toUpper(std::string_view text, std::string_view locale) {
    return fromIcu(toIcu(text).toUpper(localeOf(locale)));
}

std::string toLower(std::string_view text, std::string_view locale) {
    return fromIcu(toIcu(text).toLower(localeOf(locale)));
}

std::string toUpperKeepingLength(std::string_view text, std::string_view locale) {
    const bool dottedCapitalI = locale.starts_with("tr");
    std::u32string characters = utf8::decode(text);
    for (char32_t& c : characters) {
        // `u_toupper` knows no language, so the Turkish dotted capital is chosen by hand. The
        // count of characters holds, not that of bytes: "i" takes one byte and "İ" two.
        c = dottedCapitalI && c == U'i' ? U'İ' : static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
    }
    return utf8::encode(characters);
}

std::string toTitle(std::string_view text, std::string_view locale) {
    // With no break iterator given, ICU finds the words by the locale's own rules.
    return fromIcu(toIcu(text).toTitle(nullptr, localeOf(locale)));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Compares by full case folding, without a language, so "ß" equals "SS".
    return toIcu(a).caseCompare(toIcu(b), U_FOLD_CASE_DEFAULT) == 0;
}

int compare(std::string_view a, std::string_view b, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(localeOf(locale), status));
    // Without a collator the order is that of the raw bytes.
    return U_SUCCESS(status) ? collator->compare(toIcu(a), toIcu(b), status) : a.compare(b);
}

bool isLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character));
}

// True for the decimal digits of every script, not just 0 to 9.
bool isDigit(char32_t character) {
    return u_isdigit(static_cast<UChar32>(character));
}

bool isUpper(char32_t character) {
    return u_isupper(static_cast<UChar32>(character));
}

// Goes by the Unicode White_Space property, which takes in the no-break space.
bool isSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

std::string trim(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    while (!characters.empty() && isSpace(characters.back())) characters.pop_back();
    // A text of blanks alone is already empty by now, which leaves nothing to erase.
    characters.erase(characters.begin(), std::find_if_not(characters.begin(), characters.end(), isSpace));
    return utf8::encode(characters);
}

std::string visible(std::string_view text) {
    std::u32string shown;
    for (const char32_t character : utf8::decode(text)) {
        switch (u_charType(static_cast<UChar32>(character))) {
            case U_CONTROL_CHAR:
            case U_LINE_SEPARATOR:
            case U_PARAGRAPH_SEPARATOR: shown += U' '; break;
            case U_FORMAT_CHAR: break;
            default: shown += character;
        }
    }
    return utf8::encode(shown);
}

}  // namespace engine::unicode
