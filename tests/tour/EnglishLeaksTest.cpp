/*
 * Checks the search for leaked English against a small English and German table pair.
 */
#include "tour/EnglishLeaks.h"

#include <gtest/gtest.h>

// Level, Blitz and Ada stand in both tables and so give nothing away; "Blitz Tip" is caught by Tip
// alone. WINS is found because words are compared in lower case, while "Tip'alba" stays one word
// and does not match Tip.
TEST(EnglishLeaks, FindsEnglishButNotWordsTheLanguageSharesOrMarkup) {
    const EnglishLeaks::Table english{{"A", "Level {0}"}, {"B", "Play"}, {"C", "<b>Tip</b> Blitz"}, {"D", "Ada wins"}};
    const EnglishLeaks::Table german{
        {"A", "Level {0}"}, {"B", "Spielen"}, {"C", "<b>Tipp</b> Blitz"}, {"D", "Ada siegt"}};
    const EnglishLeaks leaks(english, german);
    const struct {
        const char* shown;
        bool english;
    } cases[] = {
        {"Play", true},         {"  Play ", true},      {"Spielen", false},    {"Level 24", false},
        {"Blitz Tip", true},    {"<b>Tipp</b>", false}, {"Münzen: 50", false}, {"Ada, 1.250", false},
        {"Bonuspunkte", false}, {"WINS", true},         {"", false},           {"Tip'alba", false},
    };
    for (const auto& [shown, english] : cases) EXPECT_EQ(leaks.find(shown).has_value(), english) << shown;
}
