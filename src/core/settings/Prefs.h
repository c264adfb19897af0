// The player's settings: typed access to the preference store, with a change hook for the settings that others follow.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Signal.h"
#include "puzzle/rules/PuzzleMode.h"

/// The size of the board's letters: 40, 50 or 60 % of a cell.
enum class BoardFontSize { none = 0, medium = 1, large = 2 };

class Prefs {
public:
    Prefs() = delete;

    /// Every write of a hooked setting passes through its hook: the value is stored first, then the subscribers run in
    /// the order they were added, also when the value is the same as before.
    template <class T>
    class Hook {
    public:
        explicit Hook(std::string_view key) : key_(key) {}

        /// The subscription ends with its owner.
        void add(const engine::Lifetime& owner, std::function<void(T)> handler) {
            changed_.connect(owner, std::move(handler));
        }

        void operator()(T value) const {
            if constexpr (std::is_integral_v<T>) {
                setInt(key_, value);
            } else {
                setStr(key_, value);
            }
            changed_.emit(value);
        }

    private:
        std::string_view key_;
        engine::Signal<T> changed_;
    };
    using DelChangedBool = Hook<bool>;
    using DelChangedInt = Hook<int>;
    using DelChangedStr = Hook<const std::string&>;

    static constexpr const char* key_user = "user-data";
    /// Where a player record that could not be read is kept, so that a new one never overwrites it.
    static constexpr const char* key_user_unreadable = "user-data-unreadable";
    /// Present from the first social login until the search for the player's other account has been settled.
    static constexpr const char* key_account_search_pending = "account-search-pending";
    static constexpr const char* key_cached_state = "user-cached-state";
    static constexpr const char* key_difficulty = "difficulty";
    static constexpr const char* key_puzzle_mode = "puzzle-mode";
    static constexpr const char* key_board_font_size = "board-font-size";
    static constexpr const char* key_blind_mode = "blind-mode";
    static constexpr const char* key_haptic = "haptic";
    static constexpr const char* key_night_mode = "night-mode";
    static constexpr const char* key_grid_mode = "grid-mode";
    static constexpr const char* key_notifications = "notifications";
    static constexpr const char* key_show_board_timer = "show-board-timer";
    static constexpr const char* key_sound_mode = "sound-mode";
    static constexpr const char* key_music_mode = "music-mode";
    static constexpr const char* key_user_voted = "user-voted";
    static constexpr const char* key_daily_quest_count = "daily-quest-count";
    static constexpr const char* key_daily_quest_date = "daily-quest-old-day";
    static constexpr const char* key_global_first_login = "key-global-first-login";
    static constexpr const char* key_global_point = "key-global-point";
    static constexpr const char* key_global_language_point = "key-global-language-point";
    static constexpr const char* tutorialCompletedPrefix = "tutorial-completed-";
    static constexpr const char* tutorialLobbyAllCompleted = "lobby-tutorial-completed";

    static DelChangedStr onChangedUser;
    static DelChangedBool onChangedBlindMode;
    static DelChangedBool onChangedHaptic;
    static DelChangedBool onChangedNightMode;
    static DelChangedBool onChangedGridMode;
    static DelChangedBool onChangedNotifications;
    static DelChangedBool onChangedShowBoardTimer;
    static DelChangedBool onChangedSoundMode;
    static DelChangedBool onChangedMusicMode;
    static DelChangedInt onDailyQuestCount;
    static DelChangedStr onDailyQuestDate;
    static DelChangedBool onChangedGlobalLogin;
    static DelChangedInt onChangeGlobalPoint;
    static DelChangedInt onChangeGlobalLanguagePoint;

    // Any key. Bools are stored as 1 and 0. The setters return the value.
    static bool hasKey(std::string_view key);
    static std::optional<std::string> findStr(std::string_view key);
    static std::string getStr(std::string_view key, std::string_view def = {});
    static int getInt(std::string_view key, int def = 0);
    static bool getBool(std::string_view key, bool def = false) { return getInt(key, def ? 1 : 0) != 0; }
    static std::string setStr(std::string_view key, std::string_view value);
    static int setInt(std::string_view key, int value);
    static bool setBool(std::string_view key, bool value) { return setInt(key, value ? 1 : 0) != 0; }
    static void deleteKey(std::string_view key);
    static void deleteAll();
    /// Hands the changes to the store's writer, which puts them on disk soon after and before the game closes.
    static void save();

    static bool tutorialCompleted(std::string_view modeKey);
    static void tutorialComplete(std::string_view modeKey);
    static void tutorialLobbyCompleted(std::string_view key) { setBool(key, true); }

    /// The stored player record and interface cache; empty when there is none.
    static std::string user() { return getStr(key_user); }
    static void user(const std::string& value) { onChangedUser(value); }
    static std::string cachedState() { return getStr(key_cached_state); }
    static void cachedState(const std::string& value) { setStr(key_cached_state, value); }

    // A stored number that names no value of the enumeration reads as the default.
    static Difficulty difficulty();
    static void difficulty(Difficulty value) { setInt(key_difficulty, static_cast<int>(value)); }
    static PuzzleMode puzzleMode();
    static void puzzleMode(PuzzleMode value) { setInt(key_puzzle_mode, static_cast<int>(value)); }
    static BoardFontSize boardFontSize();
    static void boardFontSize(BoardFontSize value) { setInt(key_board_font_size, static_cast<int>(value)); }

    static bool blindMode() { return getBool(key_blind_mode, false); }
    static void blindMode(bool value) { onChangedBlindMode(value); }
    static bool haptic() { return getBool(key_haptic, true); }
    static void haptic(bool value) { onChangedHaptic(value); }
    static bool nightMode() { return getBool(key_night_mode, false); }
    static void nightMode(bool value) { onChangedNightMode(value); }
    static bool gridMode() { return getBool(key_grid_mode, false); }
    static void gridMode(bool value) { onChangedGridMode(value); }
    static bool notifications() { return getBool(key_notifications, true); }
    static void notifications(bool value) { onChangedNotifications(value); }
    static bool showBoardTimer() { return getBool(key_show_board_timer, false); }
    static void showBoardTimer(bool value) { onChangedShowBoardTimer(value); }
    static bool soundMode() { return getBool(key_sound_mode, true); }
    static void soundMode(bool value) { onChangedSoundMode(value); }
    static bool musicMode() { return getBool(key_music_mode, true); }
    static void musicMode(bool value) { onChangedMusicMode(value); }

    static int numUserVotes() { return getInt(key_user_voted); }
    static void numUserVotes(int value) { setInt(key_user_voted, value); }
    static bool userVoted() { return numUserVotes() != 0; }

    static int dailyQuestCount() { return getInt(key_daily_quest_count, kQuestsADay); }
    static void dailyQuestCount(int value) { onDailyQuestCount(value); }
    static std::optional<std::string> dailyQuestDate() { return findStr(key_daily_quest_date); }
    static void dailyQuestDate(const std::string& value) { onDailyQuestDate(value); }

    static bool globalFirstLogin() { return getBool(key_global_first_login, false); }
    static void globalFirstLogin(bool value) { onChangedGlobalLogin(value); }
    /// All-time leader points.
    static int globalLDPoint() { return getInt(key_global_point, kStartingLeaderPoints); }
    static void globalLDPoint(int value) { onChangeGlobalPoint(value); }
    /// Leader points of this month and language.
    static int globalLanguagePoint() { return getInt(key_global_language_point); }
    static void globalLanguagePoint(int value) { onChangeGlobalLanguagePoint(value); }

private:
    static constexpr int kQuestsADay = 5;
    static constexpr int kStartingLeaderPoints = 50;
};
