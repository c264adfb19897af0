/*
 * Wraps listed words in rich-text colour tags and sets the colours used for them. `setFmtDefault`
 * and `setFmtOverride` both write the same eight day and night colours, so the later call wins.
 * `fmt` reads only those eight, while `fmtstory` mixes them with the theme's base colours.
 */
#include "puzzle/PuzzleTheme.h"

#include "core/settings/FirebaseAbTest.h"

namespace {

std::string colored(const std::string& color, std::string_view text) {
    return "<color=" + color + ">" + std::string(text) + "</color>";
}

// The leading space is part of the suffix, so a word without a positive bonus gets no trailing
// blank.
std::string bonusSuffix(ListedWord word) {
    return word.bonus > 0 ? " +" + std::to_string(word.bonus) : std::string();
}

// Text and bonus get separate tags: "WORD" with bonus 2 becomes
// `<color=#3c3c3cff>WORD</color><color=#05ce83ff> +2</color>` in the default colours.
std::string markUp(ListedWord word, const std::string& textColor, const std::string& bonusColor) {
    const std::string text = colored(textColor, word.text);
    return word.bonus > 0 ? text + colored(bonusColor, bonusSuffix(word)) : text;
}

}  // namespace

// Copies the values as they are now; a base colour changed later needs another call.
void PuzzleTheme::setFmtDefault() {
    colorFmtTextDark = colorFmtTextLight = colorFmtText;
    colorFmtTextFoundDark = colorFmtTextFoundLight = colorFmtTextFound;
    colorFmtBonusDark = colorFmtBonusLight = colorFmtBonus;
    colorFmtBonusFoundDark = colorFmtBonusFoundLight = colorFmtBonusFound;
}

// Leaves the base colours alone, so `setFmtDefault` can undo it.
void PuzzleTheme::setFmtOverride(const FirebaseAbTest& values) {
    colorFmtTextDark = values.colorFmtTextDark;
    colorFmtTextLight = values.colorFmtTextLight;
    colorFmtTextFoundDark = values.colorFmtTextFoundDark;
    colorFmtTextFoundLight = values.colorFmtTextFoundLight;
    colorFmtBonusDark = values.colorFmtBonusDark;
    colorFmtBonusLight = values.colorFmtBonusLight;
    colorFmtBonusFoundDark = values.colorFmtBonusFoundDark;
    colorFmtBonusFoundLight = values.colorFmtBonusFoundLight;
}

std::string PuzzleTheme::fmtNoColor(ListedWord word) {
    return std::string(word.text) + bonusSuffix(word);
}

std::string PuzzleTheme::fmt(ListedWord word, bool dark) const {
    if (dark) {
        return word.found ? markUp(word, colorFmtTextFoundDark, colorFmtBonusFoundDark)
                          : markUp(word, colorFmtTextDark, colorFmtBonusDark);
    }
    return word.found ? markUp(word, colorFmtTextFoundLight, colorFmtBonusFoundLight)
                      : markUp(word, colorFmtTextLight, colorFmtBonusLight);
}

std::string PuzzleTheme::fmtstory(ListedWord word) const {
    // Found words use the base colours, which an A/B override does not touch.
    if (word.found) return markUp(word, colorFmtTextFound, colorFmtBonusFound);
    return markUp(word, word.bonus > 0 ? colorFmtTextLight : colorFmtText, colorFmtBonusLight);
}
