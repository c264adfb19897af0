#include "engine/base/Numbers.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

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

}  // namespace

std::string grouped(std::int64_t number, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> formatter(icu::NumberFormat::createInstance(localeOf(locale), status));
    if (U_FAILURE(status) || !formatter) return std::to_string(number);
    icu::UnicodeString text;
    return toText(formatter->format(static_cast<int64_t>(number), text));
}

std::string percent(int percent, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> formatter(
        icu::NumberFormat::createPercentInstance(localeOf(locale), status));
    return format(U_SUCCESS(status) ? formatter.get() : nullptr, percent / 100.0, std::to_string(percent) + "%");
}

std::string place(std::int64_t number, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat formatter(icu::URBNF_ORDINAL, localeOf(locale), status);
    if (U_FAILURE(status)) return std::to_string(number);
    // "Place" is neuter where the ordinal agrees with it in gender (Russian "1-е место"); elsewhere the plain form.
    UErrorCode neuter = U_ZERO_ERROR;
    formatter.setDefaultRuleSet(icu::UnicodeString("%digits-ordinal-neuter"), neuter);
    icu::UnicodeString text;
    return toText(formatter.format(static_cast<int64_t>(number), text));
}

}  // namespace engine::numbers
