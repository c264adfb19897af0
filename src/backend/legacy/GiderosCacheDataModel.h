// The settings and best times of the earlier version of the game.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "puzzle/rules/PuzzleMode.h"

class Stats2;

/// One table of the settings file: each value is a text or another table.
struct GiderosTable {
    using Value = std::variant<std::string, std::shared_ptr<const GiderosTable>>;
    std::map<std::string, Value, std::less<>> entries;
};

class GiderosCacheDataModel {
public:
    std::string UserName;
    bool Notification = true;
    bool Sound = true;
    int GamePlayedCount = 0;
    std::string SelectedLanguage;
    std::string SelectedFont;
    std::string SelectedLevel;
    std::string HighlightColor;
    std::string SelectedTheme;
    std::string GameType;

    /// Throws `std::runtime_error` when a value has the wrong form, before anything is written to `stats`.
    GiderosCacheDataModel(const GiderosTable& root, Stats2& stats, std::string_view subCategories);

    static bool ConvertStatusToBool(std::string_view status) { return status != "OFF"; }
    static Difficulty GetGameDifficullty(std::string_view name);

private:
    struct BestTime {
        std::string language;
        PuzzleMode mode;
        std::string category;
        Difficulty difficulty;
        std::uint32_t millis;
    };

    static std::vector<BestTime> checkScore(const GiderosTable& root, std::string_view key, PuzzleMode mode,
                                            const std::set<std::string_view>& knownCategories);
};
