// Finds English that a translation has let through: a text that is an English interface text, or that holds a word
// which only the English interface uses.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

class EnglishLeaks {
public:
    using Table = std::unordered_map<std::string, std::string>;

    /// From the English table and the shown language's table. A word that both use is that language's word too.
    EnglishLeaks(const Table& english, const Table& language);

    /// What gives the text away as English, or nothing.
    std::optional<std::string> find(std::string_view shown) const;

    /// The runs of letters of a text, lowercased, with its markup left out.
    static std::set<std::string> words(std::string_view text);

private:
    std::set<std::string> englishTexts_;
    std::set<std::string> englishWords_;
};
