// Reads the numbers of a shown text as a reader of its language would: each is written as the language writes numbers
// (its digit groups, its decimal separator in the hundredths of a time), and the noun that follows a count takes the
// plural form that the language's rules give that count.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

class NumberReading {
public:
    /// From the language's locale ("de-DE") and its interface texts, whose plural fields tell which form is which.
    NumberReading(std::string culture, const std::unordered_map<std::string, std::string>& texts);

    /// What is wrong with the numbers of a text, or nothing. `below` is the caption under a label that is a number
    /// alone, which reads as the noun that follows it.
    std::optional<std::string> find(std::string_view shown, std::string_view below = {}) const;

    /// Whether the text is a number and nothing else.
    static bool isNumber(std::string_view text);

private:
    /// A written number: the part before its decimal separator, that part's digits, and what follows the separator.
    struct Written {
        std::string whole;
        std::string fraction;
        std::string digits;
    };
    Written parse(std::string_view written) const;
    std::optional<std::string> checkWritten(std::string_view written) const;
    std::optional<std::string> checkNoun(std::string_view written, std::string_view after) const;

    std::string culture_;
    std::string decimalSeparator_;
    /// Each plural form of a noun, lowercased, with the selectors ("one", "=0" ...) whose counts take it.
    std::map<std::string, std::set<std::string>> forms_;
};
