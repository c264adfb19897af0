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
    /// The board font (a font's name in the scene's colours) that the language switches to when it is chosen, if any.
    std::string font;
};

using LangList = std::vector<LangSpec>;

/// In the order of the language picker, English first; listed in content/languages/languages.json.
const LangList& supportedLanguages();
