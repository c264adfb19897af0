/*
 * Turns the tree of tables from the old settings file into typed settings and copies its best
 * times into the player's statistics. The constructor does all of it: the initializers read the
 * root's own texts, checkScore turns each high-score table into a list of BestTime, and a last
 * loop writes them to stats. A value of the wrong form throws on the way, so all reading has to
 * stay ahead of that loop for stats to remain untouched by a broken file.
 */
#include "backend/legacy/GiderosCacheDataModel.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/records/Stats2.h"

namespace {

// At the limit kMaxNumber a time becomes 4,000,000 * 1000 = 4,000,000,000, which fits
// std::uint32_t (up to 4,294,967,295) but not an int. Raising either constant must keep that
// product in range.
constexpr std::uint32_t kMillisPerSecond = 1000;
// Nobody played or waited that much, and the totals that are made from these numbers must not overflow.
constexpr int kMaxNumber = 4'000'000;

// The tablet's come last, so they win where both have a time.
constexpr std::pair<std::string_view, PuzzleMode> kBestTimeTables[] = {
    {"phone_highscores_classical", PuzzleMode::classic}, {"phone_highscores_blitz", PuzzleMode::blitz},
    {"phone_highscores_marathon", PuzzleMode::marathon}, {"iPad_highscores_classical", PuzzleMode::classic},
    {"iPad_highscores_blitz", PuzzleMode::blitz},        {"iPad_highscores_marathon", PuzzleMode::marathon},
};

// Gives a reference into the table, which must outlive its use; entriesOf does the same.
const std::string& asText(const GiderosTable::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    throw std::runtime_error("a table stands where a value belongs");
}

const auto& entriesOf(const GiderosTable::Value& value) {
    if (const auto* table = std::get_if<std::shared_ptr<const GiderosTable>>(&value)) return (*table)->entries;
    throw std::runtime_error("a value stands where a table belongs");
}

// The whole text must be a number: "120" gives 120, while "", "12a" and "4000001" throw. A
// negative number passes, so callers that cannot use one must drop it themselves.
int asNumber(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || number > kMaxNumber) throw std::runtime_error("a number is unreadable");
    return number;
}

// The fallback covers only a missing key. A table under the key still throws, through asText.
std::string textOf(const GiderosTable& table, std::string_view key, const std::string& fallback = {}) {
    const auto entry = table.entries.find(key);
    return entry == table.entries.end() ? fallback : asText(entry->second);
}

/// For the settings that nothing depends on, whose form therefore cannot spoil the import.
std::string textIfAny(const GiderosTable& table, std::string_view key) {
    const auto entry = table.entries.find(key);
    return entry != table.entries.end() && std::holds_alternative<std::string>(entry->second) ? asText(entry->second)
                                                                                              : "";
}

// Changes only the letters a to z, whatever the locale, so the bytes of other characters stay as
// they are.
std::string upperCased(std::string key) {
    for (char& letter : key) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return key;
}

// The lines are views into the text, which must outlive the set. "A\nB" gives A and B, and a final
// line break adds no empty line.
std::set<std::string_view> linesOf(std::string_view text) {
    std::set<std::string_view> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        lines.insert(line);
        text.remove_prefix(std::min(text.size(), line.size() + 1));
    }
    return lines;
}

}  // namespace

// A missing notification or sound entry counts as on, since only the text OFF turns it off. A
// missing count gives 0, but one that is unreadable throws.
GiderosCacheDataModel::GiderosCacheDataModel(const GiderosTable& root, Stats2& stats, std::string_view subCategories)
    : UserName(textOf(root, "username")),
      Notification(ConvertStatusToBool(textOf(root, "notification"))),
      Sound(ConvertStatusToBool(textOf(root, "sound"))),
      GamePlayedCount(asNumber(textOf(root, "game_played_count", "0"))),
      SelectedLanguage(textOf(root, "selected_language")),
      SelectedFont(textIfAny(root, "selected_font")),
      SelectedLevel(textIfAny(root, "selected_level")),
      HighlightColor(textIfAny(root, "highlight_color")),
      SelectedTheme(textIfAny(root, "selected_theme")),
      GameType(textIfAny(root, "game_type")) {
    const auto known = linesOf(subCategories);
    // Collected from all six tables before the first write, because a later table can still throw.
    std::vector<BestTime> times;
    for (const auto& [key, mode] : kBestTimeTables)
        std::ranges::move(checkScore(root, key, mode, known), std::back_inserter(times));

    // Each time simply replaces the one before it, without a comparison. If a puzzle has 80
    // seconds on the phone and 95 on the tablet, 95,000 milliseconds remain.
    for (const BestTime& time : times) {
        stats.byLanguage(time.language).find(time.mode).find(time.category).find(time.difficulty).bestTimeMillis =
            time.millis;
    }
}

Difficulty GiderosCacheDataModel::GetGameDifficullty(std::string_view name) {
    if (name == "easy") return Difficulty::easy;
    if (name == "medium") return Difficulty::medium;
    // Any name that is not one of the three, even an unknown one, counts as beginner.
    return name == "hard" ? Difficulty::advanced : Difficulty::beginner;
}

// Walks language, category and difficulty down to a text of seconds: "en", "animals", "easy", "75"
// becomes a time of 75,000 milliseconds for ANIMALS at Difficulty::easy.
std::vector<GiderosCacheDataModel::BestTime> GiderosCacheDataModel::checkScore(
    const GiderosTable& root, std::string_view key, PuzzleMode mode,
    const std::set<std::string_view>& knownCategories) {
    std::vector<BestTime> times;
    const auto table = root.entries.find(key);
    // A player may never have used a mode, so a missing table means no times and is not an error.
    if (table == root.entries.end()) return times;
    for (const auto& [language, categories] : entriesOf(table->second)) {
        for (const auto& [category, difficulties] : entriesOf(categories)) {
            // The known keys are compared in upper case. An unknown category is skipped before its
            // entries are looked at, so a malformed one in there does not stop the import.
            if (!knownCategories.contains(upperCased(category))) continue;
            for (const auto& [difficulty, value] : entriesOf(difficulties)) {
                // A time of 0 or less is no time: it could never be beaten.
                const int seconds = asNumber(asText(value));
                if (seconds <= 0) continue;
                times.push_back({language, mode, upperCased(category), GetGameDifficullty(difficulty),
                                 static_cast<std::uint32_t>(seconds) * kMillisPerSecond});
            }
        }
    }
    return times;
}
