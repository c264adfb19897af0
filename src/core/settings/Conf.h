// What is fixed when the game is built: its identity, durations, progression formulas, and builders of paths and keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "puzzle/rules/PuzzleMode.h"

class Conf {
public:
    Conf() = delete;

    static constexpr const char* appId = "com.corvell.lumigrid";
    static constexpr const char* marketUrl = "market://details?id=com.corvell.lumigrid";
    static constexpr const char* appName = "lumigrid";
    static constexpr const char* platformName = "android";
    static constexpr std::uint32_t internalBuildCode = 37;
    static constexpr const char* corvellAnalyticAppName = "lg_android";

    // Secrets are settings of the same name, and empty when they are not set.
    static std::string corvellAnalyticSecret();
    static std::string corvellAnalyticUser();
    /// The attribution token of an event such as "game_classic".
    static std::optional<std::string> adjustEvents(std::string_view eventName);

    static constexpr const char* dbLocalResourcePath = "db/";
    static constexpr const char* dbTranslationsResourcePath = "db-translations/";

    // Preference keys that several screens share.
    static constexpr const char* whatsNewPopUpShown = "v6_2_0";
    static constexpr const char* stopTimeStart = "stopTime";
    static constexpr const char* dailyTabUnlockedAndShownKey = "DailyTabUnlockedAndShown";

    // Seconds.
    static constexpr float frameShowDur = 0.6f;
    static constexpr float frameHideDur = 0.4f;
    static constexpr float circularAnimShowDurInSeconds = 0.7f;
    static constexpr float circularAnimHideDurInSeconds = 0.5f;
    static constexpr float popupShowDur = 0.3f;
    static constexpr float popupHideDur = 0.15f;
    static constexpr float busyShowDur = 0.6f;
    static constexpr float busyHideDur = 0.4f;
    static constexpr float menuShowDur = 0.6f;
    static constexpr float menuHideDur = 0.6f;
    static constexpr float animTimeForTextAnimatorInSeconds = 1.0f;

    /// Pixels of a downloaded profile picture.
    static constexpr int wImgFacebook = 256;
    static constexpr int hImgFacebook = 256;

    // Separators of the match protocol.
    static constexpr char SpecFieldSep = '|';
    static constexpr char MultiCodeSep = '#';

    static constexpr int coinRewardForLevellingUp = 200;
    static constexpr int dailyTabUnlockLevel = 4;
    static constexpr int dailyTabDayCount = 30;
    /// Seconds between refreshes of the daily tab's scores.
    static constexpr int leaderboardCheckInterval = 30;

    /// None for a mode without a daily puzzle.
    static std::optional<std::string> dailyTableByPuzzleMode(PuzzleMode mode);
    static std::optional<std::string> GetLeaderboardNameByType(LeaderboardTypes type);

    // Paths in the packaged content, without extension, by language code.
    static std::string dbLocalWordsPath(const std::string& code) { return dbLocalResourcePath + code + "-words"; }
    static std::string dbLocalStoryPath(const std::string& code) { return dbLocalResourcePath + code + "-story"; }
    static std::string dbLocalPathArcade(const std::string& code) { return dbLocalResourcePath + code + "-arcade"; }
    static std::string dbLocalPathChallange(const std::string& code) {
        return dbLocalResourcePath + code + "-challange";
    }
    static std::string dbLocalAdventurePath(const std::string& code) { return "adventuredb/" + code + "-adventure"; }

    /// "2024-3-7".
    static std::string ladderTail(engine::DateTime date);
    static std::string ladderFull(const std::string& head, const std::string& tail) { return head + "-" + tail; }
    static std::string ladderFull(const std::string& head, engine::DateTime date);

    static std::string persistentPath(const std::string& path);
    static std::string persistentImagePath(const std::string& name, const std::string& extension = "png");
    // Picture names of a word and of a story category.
    static std::string mkWordsSubCat(const std::string& key);
    static std::string mkStorySubCat(const std::string& key) { return "sc-" + key; }

    /// The experience that fills the bar of a level.
    static constexpr std::uint32_t xpForLevel(std::uint32_t level) { return 100 * level + 150; }
    static constexpr std::uint32_t coinRewardForLevel(std::uint32_t /*level*/) { return coinRewardForLevellingUp; }
    static constexpr std::uint32_t xpForWordsFound(std::uint32_t count) { return 5 * count; }

    /// The codes of the languages, in the order of the language picker.
    static std::vector<std::string> supportedLanguages();

    /// Percent-encodes for a URL; a blank becomes "%20".
    static std::string MyEscapeURL(std::string_view text);
    /// The "mailto:" address of a support mail that names the player and the device.
    static std::string supportMailUrl(const std::string& playerId);
    /// Opens the support mail of that player.
    static void contactUs(const std::string& playerId);
    /// Opens the game's store page.
    static void rateUs();
};
