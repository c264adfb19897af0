/*
 * Formats numbers through ICU and resolves the plural fields of texts. Each call builds its own
 * formatter or rules, and when ICU reports a failure the result falls back to plain digits or to
 * the category "other". The plural functions share one path: `pluralFields` looks for braces and
 * has `FieldReader` parse what follows, then `choosePlurals` replaces the fields, `pluralProblem`
 * checks them and `pluralBranches` lists them. Fields hold byte offsets, which mean something only
 * for the text they were read from.
 */
#include "engine/base/Numbers.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/plurrule.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

namespace engine::numbers {
namespace {

icu::Locale localeOf(std::string_view name) {
    return {std::string(name).c_str()};
}

/// Some languages separate with a narrow no-break space, which few fonts have; the ordinary no-break space looks
/// the same at the sizes the game uses.
std::string toText(icu::UnicodeString text) {
    text.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x202F)),
                        icu::UnicodeString(static_cast<UChar32>(0xA0)));
    std::string result;
    return text.toUTF8String(result);
}

std::string format(const icu::NumberFormat* formatter, double number, std::string_view fallback) {
    if (!formatter) return std::string(fallback);
    icu::UnicodeString text;
    return toText(formatter->format(number, text));
}

// Null when ICU reports a failure; callers then make do with "other".
std::unique_ptr<icu::PluralRules> pluralRules(std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(localeOf(locale), status));
    return U_SUCCESS(status) ? std::move(rules) : nullptr;
}

/// One plural field of a text: where it stands, whose count it takes, and its branches in their order.
struct PluralField {
    // Byte offsets: `begin` is the opening brace, `end` is one past the closing one.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t argument = 0;
    std::vector<std::pair<std::string, std::string>> branches;
};

// A cursor over the text. The helpers move `at_` past what they accept, and `read` sets it anew,
// so one reader serves many fields and a failed read leaves nothing to undo.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    /// The field that starts at `begin`, at a brace; none when what starts there is no plural field.
    std::optional<PluralField> read(std::size_t begin) {
        at_ = begin + 1;
        PluralField field{.begin = begin};
        const std::size_t digits = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
        // At most two digits, so the argument cannot exceed 99 and `std::stoul` cannot overflow. A
        // plain placeholder such as "{0}" passes this check and is turned away at the missing
        // comma.
        if (at_ == digits || at_ - digits > 2) return std::nullopt;
        field.argument = std::stoul(std::string(text_.substr(digits, at_ - digits)));
        if (!skip(",") || !skip("plural") || !skip(",")) return std::nullopt;
        while (true) {
            blanks();
            if (at_ >= text_.size()) return std::nullopt;
            if (text_[at_] == '}') break;
            // A selector is a category or an exact count, such as "few" or "=0". When not one
            // fitting character stands here, the field is given up; otherwise each round moves on,
            // so the loop ends.
            const std::size_t selector = at_;
            while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '=')) {
                ++at_;
            }
            if (at_ == selector) return std::nullopt;
            std::string name(text_.substr(selector, at_ - selector));
            blanks();
            const std::optional<std::string> branch = braced();
            if (!branch) return std::nullopt;
            field.branches.emplace_back(std::move(name), *branch);
        }
        // `at_` still stands on the closing brace of the field.
        field.end = at_ + 1;
        if (field.branches.empty()) return std::nullopt;
        return field;
    }

private:
    void blanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }

    // Moves past the blanks even when `word` does not follow. It compares a prefix only; "plurals"
    // is refused because the comma is asked for next.
    bool skip(std::string_view word) {
        blanks();
        if (!text_.substr(at_).starts_with(word)) return false;
        at_ += word.size();
        return true;
    }

    /// A branch in braces, which may hold placeholders of its own.
    std::optional<std::string> braced() {
        if (at_ >= text_.size() || text_[at_] != '{') return std::nullopt;
        int depth = 0;
        for (std::size_t i = at_; i < text_.size(); ++i) {
            // In "{# of {1}}" the depth runs 1, 2, 1, 0, so the inner brace does not end the
            // branch, which is "# of {1}".
            depth += text_[i] == '{' ? 1 : text_[i] == '}' ? -1 : 0;
            if (depth == 0) {
                std::string inside(text_.substr(at_ + 1, i - at_ - 1));
                at_ = i + 1;
                return inside;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

/// Every plural field of a text, in order; `malformed` tells whether a field that names "plural" could not be read.
std::vector<PluralField> pluralFields(std::string_view text, bool* malformed = nullptr) {
    std::vector<PluralField> fields;
    FieldReader reader(text);
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        if (std::optional<PluralField> field = reader.read(at)) {
            // Resumes right behind the field, so braces within its branches are not taken for
            // fields of their own. After a failed read the search goes on from the very next
            // character instead.
            at = field->end - 1;
            fields.push_back(std::move(*field));
        } else if (malformed && text.substr(at, text.find('}', at) - at).find("plural") != std::string_view::npos) {
            *malformed = true;
        }
    }
    return fields;
}

// Tries "=N", then the category, then "other". In English a count of 1 takes "=1" if the field has
// it and "one" if not; 1.5 is not whole and starts with the category. Null when "other" is needed
// but missing. The result points into `field` and must not outlive it.
const std::string* branchFor(const PluralField& field, std::optional<double> count, std::string_view locale) {
    const auto find = [&field](std::string_view selector) -> const std::string* {
        for (const auto& [name, text] : field.branches) {
            if (name == selector) return &text;
        }
        return nullptr;
    };
    if (count) {
        if (*count == std::floor(*count)) {
            if (const std::string* exact = find("=" + std::to_string(static_cast<std::int64_t>(*count)))) return exact;
        }
        if (const std::string* chosen = find(pluralCategory(*count, locale))) return chosen;
    }
    return find("other");
}

}  // namespace

std::string grouped(std::int64_t number, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> formatter(icu::NumberFormat::createInstance(localeOf(locale), status));
    if (U_FAILURE(status) || !formatter) return std::to_string(number);
    icu::UnicodeString text;
    // The 64-bit overload keeps every digit, where a double would start rounding above 2^53.
    return toText(formatter->format(static_cast<int64_t>(number), text));
}

std::string decimal(double number, int decimals, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> formatter(icu::NumberFormat::createInstance(localeOf(locale), status));
    if (U_FAILURE(status) || !formatter) return std::to_string(number);
    // Equal limits both pad and round: with two decimals, English gives "5.00" for 5 and "5.15"
    // for 5.149.
    formatter->setMinimumFractionDigits(decimals);
    formatter->setMaximumFractionDigits(decimals);
    icu::UnicodeString text;
    return toText(formatter->format(number, text));
}

std::string decimalSeparator(std::string_view locale) {
    // Formats one half and cuts off the digit at each end, so "0,5" leaves ",". What remains may
    // be longer than one byte.
    const std::string half = decimal(0.5, 1, locale);
    return half.size() > 2 ? half.substr(1, half.size() - 2) : ".";
}

std::string percent(int percent, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> formatter(
        icu::NumberFormat::createPercentInstance(localeOf(locale), status));
    // ICU's percent style multiplies by a hundred, so 24 has to go in as 0.24.
    return format(U_SUCCESS(status) ? formatter.get() : nullptr, percent / 100.0, std::to_string(percent) + "%");
}

std::string place(std::int64_t number, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat formatter(icu::URBNF_ORDINAL, localeOf(locale), status);
    if (U_FAILURE(status)) return std::to_string(number);
    // "Place" is neuter where the ordinal agrees with it in gender (Russian "1-е место"); elsewhere the plain form.
    UErrorCode neuter = U_ZERO_ERROR;
    // Has a status of its own, which is not looked at: where the language lacks this rule set the
    // call fails, the default rules stay in force, and that is no reason to give up.
    formatter.setDefaultRuleSet(icu::UnicodeString("%digits-ordinal-neuter"), neuter);
    icu::UnicodeString text;
    return toText(formatter.format(static_cast<int64_t>(number), text));
}

std::string pluralCategory(double count, std::string_view locale) {
    const std::unique_ptr<icu::PluralRules> rules = pluralRules(locale);
    if (!rules) return "other";
    std::string category;
    return rules->select(count).toUTF8String(category);
}

std::vector<std::string> pluralCategories(std::string_view locale) {
    // Put in first, so that it is there even when ICU fails; the search below keeps the keywords
    // from adding it twice.
    std::vector<std::string> categories{"other"};
    const std::unique_ptr<icu::PluralRules> rules = pluralRules(locale);
    if (!rules) return categories;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::StringEnumeration> keywords(rules->getKeywords(status));
    if (U_FAILURE(status) || !keywords) return categories;
    while (const char* keyword = keywords->next(nullptr, status)) {
        if (U_FAILURE(status)) break;
        if (std::find(categories.begin(), categories.end(), keyword) == categories.end())
            categories.emplace_back(keyword);
    }
    return categories;
}

std::string choosePlurals(std::string_view text, std::span<const std::optional<double>> counts,
                          std::string_view locale) {
    std::string result;
    std::size_t copied = 0;
    for (const PluralField& field : pluralFields(text)) {
        // An argument beyond the end of `counts` is treated like one that is no number.
        const std::optional<double> count = field.argument < counts.size() ? counts[field.argument] : std::nullopt;
        const std::string* branch = branchFor(field, count, locale);
        // `copied` stays where it is, so the next append carries this field over as it was
        // written.
        if (!branch) continue;
        result.append(text.substr(copied, field.begin - copied));
        const std::string placeholder = "{" + std::to_string(field.argument) + "}";
        // For argument 0 with a count of 3 in English, "one {# word} other {# words}" yields "{0}
        // words": the number itself is not filled in here.
        for (const char c : *branch) result.append(c == '#' ? std::string_view(placeholder) : std::string_view(&c, 1));
        copied = field.end;
    }
    return result.append(text.substr(copied));
}

std::string pluralProblem(std::string_view text, std::string_view locale) {
    bool malformed = false;
    const std::vector<PluralField> fields = pluralFields(text, &malformed);
    // Comes first because an unreadable field is absent from `fields`, and the loop below would
    // pass over it.
    if (malformed) return "a plural field cannot be read";
    for (const PluralField& field : fields) {
        for (const std::string& category : pluralCategories(locale)) {
            // An exact form does not stand in for a category: with only "=1" and "other", an
            // English field still lacks "one".
            const bool present = std::any_of(field.branches.begin(), field.branches.end(),
                                             [&category](const auto& branch) { return branch.first == category; });
            if (!present) return "a plural field lacks the form \"" + category + "\"";
        }
    }
    return {};
}

std::vector<std::vector<std::pair<std::string, std::string>>> pluralBranches(std::string_view text) {
    std::vector<std::vector<std::pair<std::string, std::string>>> branches;
    // The list belongs to this loop alone, so the branches can be moved out of it. Fields that
    // cannot be read are left out without notice.
    for (PluralField& field : pluralFields(text)) branches.push_back(std::move(field.branches));
    return branches;
}

}  // namespace engine::numbers
