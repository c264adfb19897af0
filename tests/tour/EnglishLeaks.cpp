#include "tour/EnglishLeaks.h"

#include <algorithm>
#include <array>

#include "engine/base/Unicode.h"

namespace {

/// Names that every language writes as English does.
constexpr std::array kAllowedWords{"ada", "lumigrid"};
/// The greeting of each language on the first start's globe.
constexpr std::array kAllowedTexts{"Hello"};

std::string trimmed(std::string_view text) {
    return engine::unicode::trim(text);
}

bool isAscii(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::set<std::string> EnglishLeaks::words(std::string_view text) {
    std::set<std::string> found;
    std::string word;
    const auto flush = [&] {
        if (word.size() > 1 && isAscii(word)) found.insert(engine::unicode::toLower(word, "en"));
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {  // Markup such as <b> is no word.
            const std::size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                flush();
                i = end;
                continue;
            }
        }
        // A byte of a longer character belongs to the word around it, so that no ASCII piece of "Münzen" counts.
        // An apostrophe within a word is part of it: Italian "All'alba" is no "All".
        const bool apostrophe = c == '\'' && !word.empty();
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
        if (letter || apostrophe) {
            word += c;
        } else {
            flush();
        }
    }
    flush();
    return found;
}

EnglishLeaks::EnglishLeaks(const Table& english, const Table& language) {
    std::set<std::string> ownTexts;
    std::set<std::string> ownWords(kAllowedWords.begin(), kAllowedWords.end());
    for (const auto& [key, text] : language) {
        ownTexts.insert(trimmed(text));
        ownWords.merge(words(text));
    }
    for (const auto& [key, text] : english) {
        if (!ownTexts.contains(trimmed(text))) englishTexts_.insert(trimmed(text));
        for (const std::string& word : words(text)) {
            if (!ownWords.contains(word)) englishWords_.insert(word);
        }
    }
}

std::optional<std::string> EnglishLeaks::find(std::string_view shown) const {
    const std::string text = trimmed(shown);
    if (text.empty() || std::find(kAllowedTexts.begin(), kAllowedTexts.end(), text) != kAllowedTexts.end()) {
        return std::nullopt;
    }
    if (englishTexts_.contains(text)) return "is the English text";
    for (const std::string& word : words(text)) {
        if (englishWords_.contains(word)) return "has the English word \"" + word + "\"";
    }
    return std::nullopt;
}
