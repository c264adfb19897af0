// The look of a play mode: its pictures, its colours and how its listed words are marked up.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"

class FirebaseAbTest;

/// What the formats need to know of a word on the board.
struct ListedWord {
    std::string_view text;
    int bonus = 0;
    bool found = false;
};

struct PuzzleTheme {
    using Color = engine::Color;

    // Names of pictures.
    std::string spriteIconBoardInfo;
    std::string spriteIcon;
    std::string spriteCalendar;
    std::string flatIcon;

    Color colorGradientUpper = Color::black();
    Color colorGradientLower = Color::white();
    Color color = Color::white();
    Color colorSecondary = Color::white();
    Color colorTextOver = Color::white();
    Color colorTextOverSecondary = Color::white();
    Color colorLightBG = Color::white();
    Color colorLightText = Color::black();
    Color colorLightTextFound = Color::white();
    Color colorDarkBG = Color::black();
    Color colorDarkText = Color::white();
    Color colorDarkTextFound = Color::black();
    Color colorHintBg = Color::black();
    Color colorDailyLeaderboardPanel = Color::black();

    // Colours for markup. All have one length, so that a found word can be rewritten in place in a story's text.
    std::string colorFmtTitle = "#3c3c3cff";
    std::string colorFmtText = "#3c3c3cff";
    std::string colorFmtTextFound = "#3c3c3c80";
    std::string colorFmtBonus = "#05ce83ff";
    std::string colorFmtBonusFound = "#05ce834c";
    std::string colorFmtTextDark = colorFmtText;
    std::string colorFmtTextLight = colorFmtText;
    std::string colorFmtTextFoundDark = colorFmtTextFound;
    std::string colorFmtTextFoundLight = colorFmtTextFound;
    std::string colorFmtBonusDark = colorFmtBonus;
    std::string colorFmtBonusLight = colorFmtBonus;
    std::string colorFmtBonusFoundDark = colorFmtBonusFound;
    std::string colorFmtBonusFoundLight = colorFmtBonusFound;

    /// The day and night formats become the theme's own.
    void setFmtDefault();
    /// The day and night formats become those of the A/B values.
    void setFmtOverride(const FirebaseAbTest& values);

    /// "WORD" or "WORD +2".
    static std::string fmtNoColor(ListedWord word);
    /// The same in the colours of the day or night scheme.
    std::string fmt(ListedWord word, bool dark) const;
    /// The same for a word inside a story's text.
    std::string fmtstory(ListedWord word) const;
};
