/*
 * Checks how numbers are written in a shown text: the mark before a time's hundredths, the
 * grouping of digits and the plural form of the noun after a count. The constructor learns the
 * nouns from the plural fields of the language's own texts. A search then judges times first,
 * blanks them out, and tests each remaining number for its writing and its noun, stopping at the
 * first fault. Both no-break spaces are made one beforehand, so that comparisons do not depend on
 * which was used.
 */
#include "tour/NumberReading.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <utility>

#include "engine/base/Numbers.h"
#include "engine/base/Unicode.h"

namespace {

const std::string kNoBreakSpace = "\u00A0";
/// French sets its punctuation this far from a word, and newer locale data groups its digits with it too.
const std::string kNarrowNoBreakSpace = "\u202F";
/// A number with any separators between its digits; a time's hundredths come first, as a time.
const std::regex kTime(R"((\d{1,2}:\d{2}(?::\d{2})?)([.,])(\d{2})(?!\d))");
// The no-break spaces are alternatives and not members of a bracket set, because each is several
// bytes here and a set would match those bytes singly.
const std::regex kNumber("\\d+(?:(?:\\.|,|\u00A0|\u202F)\\d+)*");

/// Either no-break space groups digits alike.
std::string withOneNoBreakSpace(std::string text) {
    for (std::size_t at = text.find(kNarrowNoBreakSpace); at != std::string::npos;
         at = text.find(kNarrowNoBreakSpace, at)) {
        text.replace(at, kNarrowNoBreakSpace.size(), kNoBreakSpace);
    }
    return text;
}

// Every byte from 0x80 up passes, so that letters such as ö count without decoding. The no-break
// space passes too, which is why callers test for it separately.
bool isLetterByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

std::string lowered(std::string_view text) {
    return engine::unicode::toLower(engine::unicode::trim(text));
}

}  // namespace

// For "{0, plural, one {# Wort} other {# Wörter}}" the table gets "wort" with the selector one and
// "wörter" with other. A noun that is alike in several branches, or in several texts, collects all
// their selectors.
NumberReading::NumberReading(std::string culture, const std::unordered_map<std::string, std::string>& texts)
    : culture_(std::move(culture)) {
    decimalSeparator_ = engine::numbers::decimalSeparator(culture_);
    for (const auto& [key, text] : texts) {
        for (const auto& field : engine::numbers::pluralBranches(text)) {
            for (const auto& [selector, branch] : field) {
                // The noun is what follows the count: "# Wörter", or the whole of a caption under a number.
                const std::size_t count = branch.find('#');
                std::string noun = count == std::string::npos ? branch : branch.substr(count + 1);
                // What follows the count must be fixed text; with a further field or a second
                // count in it, it could not be compared with a shown text.
                if (noun.find('{') != std::string::npos || noun.find('#') != std::string::npos) continue;
                noun = lowered(noun);
                if (!noun.empty()) forms_[noun].insert(selector);
            }
        }
    }
}

bool NumberReading::isNumber(std::string_view text) {
    const std::string trimmed = engine::unicode::trim(text);
    return !trimmed.empty() && std::regex_match(trimmed, kNumber);
}

std::optional<std::string> NumberReading::find(std::string_view shown, std::string_view below) const {
    std::string text = withOneNoBreakSpace(std::string(shown));
    std::smatch time;
    // Each round goes on behind the time just read. In German, where the decimal separator is a
    // comma, "1:05.32" is reported for its point.
    for (std::string rest = text; std::regex_search(rest, time, kTime); rest = time.suffix()) {
        if (time[2] != decimalSeparator_) {
            return fmt::format("writes the hundredths of {} after \"{}\", not \"{}\"", time.str(), time[2].str(),
                               decimalSeparator_);
        }
    }
    // Times are read; their digits are no counts.
    text = std::regex_replace(text, std::regex(R"(\d+(?::\d+)+(?:[.,]\d+)?)"), " ");

    for (auto match = std::sregex_iterator(text.begin(), text.end(), kNumber); match != std::sregex_iterator();
         ++match) {
        const auto begin = static_cast<std::size_t>(match->position());
        const std::size_t end = begin + match->str().size();
        // "v1.2", "15e", "ke-1": a number within a word is no count.
        if ((begin > 0 && (isLetterByte(text[begin - 1]) || text[begin - 1] == '-')) ||
            (end < text.size() && isLetterByte(text[end]) && !text.substr(end).starts_with(kNoBreakSpace))) {
            continue;
        }
        if (std::optional<std::string> wrong = checkWritten(match->str())) return wrong;
        const bool alone = begin == text.find_first_not_of(' ') && end == text.find_last_not_of(' ') + 1;
        // A number that fills its text takes its noun from the caption below, if there is one;
        // otherwise the noun is looked for right after the number.
        const std::string after = alone && !below.empty() ? std::string(below) : text.substr(end);
        if (std::optional<std::string> wrong = checkNoun(match->str(), after)) return wrong;
    }
    return std::nullopt;
}

// In German "2,5" splits into 2 and 5, while "1.250" has no comma and stays whole with the digits
// 1250. In English "1.250" stays whole as well, because three digits follow the point, and
// checkWritten then finds it unlike "1,250".
NumberReading::Written NumberReading::parse(std::string_view written) const {
    // The last separator is the decimal one when it is the language's and no group of three digits follows it.
    Written parsed{std::string(written), {}};
    const std::size_t separator = written.rfind(decimalSeparator_);
    if (separator != std::string_view::npos && written.find_first_not_of("0123456789", separator + 1) == written.npos &&
        written.size() - separator - decimalSeparator_.size() != 3) {
        parsed.whole = written.substr(0, separator);
        parsed.fraction = written.substr(separator + decimalSeparator_.size());
    }
    for (const char c : parsed.whole) {
        if (c >= '0' && c <= '9') parsed.digits += c;
    }
    return parsed;
}

std::optional<std::string> NumberReading::checkWritten(std::string_view written) const {
    const Written parsed = parse(written);
    const std::string& digits = parsed.digits;
    // Longer numbers are not judged, which keeps std::stoll within range, nor are those with a
    // leading zero, such as "007", which are no plain counts.
    if (digits.size() > 15 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    // A year is written without groups in every language: "12. Juni 2024".
    if (written == digits && digits.size() == 4 && (digits.starts_with("19") || digits.starts_with("20"))) {
        return std::nullopt;
    }
    // The written number comes from a text with one kind of no-break space, so the expected one
    // must be brought to the same form.
    const std::string expected = withOneNoBreakSpace(engine::numbers::grouped(std::stoll(digits), culture_));
    if (expected == parsed.whole) return std::nullopt;
    return fmt::format("writes {} where the language writes {}", written,
                       expected + (parsed.fraction.empty() ? "" : decimalSeparator_ + parsed.fraction));
}

std::optional<std::string> NumberReading::checkNoun(std::string_view written, std::string_view after) const {
    std::string rest = lowered(after);
    if (rest.starts_with(kNoBreakSpace)) rest = rest.substr(kNoBreakSpace.size());
    // The longest form that the rest starts with, as a whole word.
    const std::pair<const std::string, std::set<std::string>>* form = nullptr;
    for (const auto& entry : forms_) {
        const std::string& noun = entry.first;
        const std::string_view next = std::string_view(rest).substr(std::min(noun.size(), rest.size()));
        const bool wordGoesOn = !next.empty() && isLetterByte(next[0]) && !next.starts_with(kNoBreakSpace);
        // "punkt" must not match the start of "punkte", so a form counts only where its last word
        // ends too.
        if (!rest.starts_with(noun) || wordGoesOn) continue;
        // Of "wörter" and "wörter gefunden" the longer one wins, as its selectors fit the text
        // more closely.
        if (!form || noun.size() > form->first.size()) form = &entry;
    }
    if (!form) return std::nullopt;
    const Written parsed = parse(written);
    if (parsed.digits.empty() || parsed.digits.size() > 15) return std::nullopt;
    double count = static_cast<double>(std::stoll(parsed.digits));
    // For "2,5" this gives 2 + 0.5, since a fraction can call for another plural category than the
    // whole number.
    if (!parsed.fraction.empty()) count += std::stod("0." + parsed.fraction);
    const std::string category = engine::numbers::pluralCategory(count, culture_);
    // Whole counts may also be covered by an exact selector such as "=1"; a fraction has none.
    const std::string exact = count == std::floor(count) ? fmt::format("={}", static_cast<long long>(count)) : "";
    // In German "1 Wörter" is reported: the noun is known only under other, and 1 takes one.
    if (form->second.contains(category) || (!exact.empty() && form->second.contains(exact))) return std::nullopt;
    return fmt::format("counts {} \"{}\", a form that the count {} does not take", written, form->first, category);
}
