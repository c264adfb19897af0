// Numbers as a language writes them: digit groups, percentages and ordinals. A locale is a code such as "de-DE".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::numbers {

/// "50,000" in English, "50.000" in German, "50 000" in Russian.
std::string grouped(std::int64_t number, std::string_view locale);
/// A whole percentage: "24%" in English, "24 %" in German, "%24" in Turkish.
std::string percent(int percent, std::string_view locale);
/// A place in a ranking: "1st", "1.", "1-е", "1er", "1.º", "ke-1".
std::string place(std::int64_t number, std::string_view locale);

}  // namespace engine::numbers
