/*
 * Runs a table of shown texts through one reader per language and compares only whether a fault
 * was found, so the wording of a fault can change freely. A caption reaches the reader just as it
 * does in the tour.
 */
#include "tour/NumberReading.h"

#include <gtest/gtest.h>

TEST(NumberReading, FindsNumbersAndCountsTheLanguageWouldNotWrite) {
    // Few and other share a form in both texts, so a form must keep a set of selectors: "Слова"
    // suits 3 (few) but neither 1 (one) nor 7 (many).
    const std::unordered_map<std::string, std::string> russian{
        {"RESULT#Words", "{0, plural, one {Слово} few {Слова} many {Слов} other {Слова}}"},
        {"COINS", "Приз: {0, plural, one {# монета} few {# монеты} many {# монет} other {# монеты}}"}};
    const NumberReading ru("ru-RU", russian);
    const NumberReading de("de-DE", {{"RESULT#Words", "{0, plural, one {Wort} other {Wörter}}"}});
    // French sets a narrow no-break space before "!", and newer locale data groups digits with it.
    const NumberReading fr("fr-FR", {{"RESULT#Words", "{0, plural, one {# mot} many {# de mots} other {# mots}}"}});
    // The readers are held by reference and must outlive the table. "Раунды" under 3 passes
    // because no Russian text above has that noun, while "1,5" over "Wort" fails because German
    // gives one only to a whole 1.
    const struct {
        const NumberReading& reading;
        const char* shown;
        const char* below;
        bool wrong;
    } cases[] = {
        {de, "00:05.15", "", true},       {de, "00:05,15", "", false},      {de, "01:02:05,15", "", false},
        {de, "1234567", "", true},        {de, "1.234.567", "", false},     {de, "1,234,567", "", true},
        {de, "12. Juni 2024", "", false}, {de, "v1.2.3/45 n", "", false},   {de, "1", "Wörter", true},
        {de, "1", "Wort", false},         {de, "7", "Wörter", false},       {de, "1,5", "Wort", true},
        {de, "1,5", "Wörter", false},     {de, "2024,5", "", true},         {de, "2.024,5", "", false},
        {de, "20245", "", true},          {de, "1 Wörter", "", true},       {ru, "1\u00A0234\u00A0567", "", false},
        {ru, "1 234 567", "", false},     {ru, "1", "Слова", true},         {ru, "7", "Слова", true},
        {ru, "7", "Слов", false},         {ru, "21", "слово", false},       {ru, "Приз: 3 монеты", "", false},
        {ru, "Приз: 5 монеты", "", true}, {ru, "3", "Раунды", false},       {ru, "1,5", "", false},
        {fr, "12\u202F345", "", false},   {fr, "1\u202F2345", "", true},    {fr, "Lot 1234\u202F!", "", true},
        {fr, "3 mot\u202F!", "", true},   {fr, "3 mots\u202F!", "", false}, {fr, "1 mot\u202F!", "", false},
    };
    for (const auto& [reading, shown, below, wrong] : cases) {
        // Were "1" not taken for a number, its caption would be dropped and the row with "Wörter"
        // would fail, so these rows test isNumber too.
        const bool number = NumberReading::isNumber(shown);
        EXPECT_EQ(reading.find(shown, number ? below : "").has_value(), wrong) << shown << " " << below;
    }
}
