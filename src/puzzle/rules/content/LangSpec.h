// The languages of the game.
#pragma once

#include <string>
#include <vector>

struct LangSpec {
    /// Two letters; also names the language's content files.
    std::string code;
    /// The locale for dates and case mapping, such as "en-US".
    std::string culture;
    /// In English, as the device names its system language.
    std::string name;
    /// In the language itself.
    std::string label;
};

using LangList = std::vector<LangSpec>;

/// All nine, English first.
const LangList& supportedLanguages();
