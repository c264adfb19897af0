// Numbers as a language writes them: digit groups, decimals, percentages, ordinals and the plural form that a count
// takes. A locale is a code such as "de-DE".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::numbers {

/// "50,000" in English, "50.000" in German, "50 000" in Russian.
std::string grouped(std::int64_t number, std::string_view locale);
/// With exactly that many decimals: "5.15" in English, "5,15" in German.
std::string decimal(double number, int decimals, std::string_view locale);
/// "." in English, "," in German.
std::string decimalSeparator(std::string_view locale);
/// A whole percentage: "24%" in English, "24 %" in German, "%24" in Turkish.
std::string percent(int percent, std::string_view locale);
/// A place in a ranking: "1st", "1.", "1-е", "1er", "1.º", "ke-1".
std::string place(std::int64_t number, std::string_view locale);

/// The plural category of a count by the language's rules: "one", "few", "many" or "other" (Russian 1, 3, 5, 1.5).
std::string pluralCategory(double count, std::string_view locale);
/// Every category that the language's counts fall into; "other" is always one.
std::vector<std::string> pluralCategories(std::string_view locale);

/// A text with plural fields, as in "{0, plural, one {# word} other {# words}}": each field becomes the branch that its
/// argument's count takes ("=N" before the category), with # standing for that argument as "{N}". A field whose
/// argument is no number takes "other"; a field that is malformed stays as it is written.
std::string choosePlurals(std::string_view text, std::span<const std::optional<double>> counts,
                          std::string_view locale);
/// What is wrong with the plural fields of a text in that language: a malformed field, or a category of the language
/// that a field lacks. Empty when nothing is.
std::string pluralProblem(std::string_view text, std::string_view locale);
/// The branches of every plural field of a text, by category or "=N".
std::vector<std::vector<std::pair<std::string, std::string>>> pluralBranches(std::string_view text);

}  // namespace engine::numbers
