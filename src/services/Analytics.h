// The one place through which the game reports what the player does. Events are sent and forgotten.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "puzzle/rules/PuzzleMode.h"

// A declaration is enough, because the functions below take the puzzle by reference; the header
// need not include the class.
class Puzzle;

/// Main thread only. While no `AnalyticsServices` exist, events go nowhere.
class Analytics {
public:
    // Everything here is static, so no object is ever needed and calls go through the class name.
    Analytics() = delete;

    /// What the events of a round say about it.
    struct Round {
        std::string language;
        // A field that the caller leaves out keeps its default, so a half-filled Round reads as a
        // classic, standard, beginner one at map level 0.
        PuzzleMode mode = PuzzleMode::classic;
        PuzzleMetaMode metaMode = PuzzleMetaMode::standard;
        std::string category;
        Difficulty difficulty = Difficulty::beginner;
        int mapLevel = 0;
        bool isDaily = false;
        /// Rounds finished in this mode and language.
        std::int64_t numPlayed = 0;
    };

    /// One day of a daily table.
    struct Day {
        // The day is held twice, as text and as a date value, and nothing here keeps the two in
        // agreement; whoever fills a Day sets both.
        std::string date;
        engine::DateTime dt;
        std::int64_t rank = 0;
        std::int64_t count = 0;
    };

    // Start
    static bool isFirebaseInitialized();
    /// Starts the platform and the remote configuration, then reports to the start-up gate.
    static void initFirebase(const std::string& appVersion, const std::string& playerId);
    static void startAttribution();
    static void ResetAnalyticsData();
    static void sendUserProperty(const std::string& name, const std::string& value);
    static void CopyFirebaseUserTokenToClipboard();
    static void CopyFirebaseMessagingTokenToClipboard();

    // Remote configuration
    static void initRemoteConfig();
    static void FetchDataAsync();
    static void evalRemoteConfig();
    /// Whether version `a` is newer than `b`. Versions with different numbers of parts are not compared.
    static bool versionGreater(std::string_view a, std::string_view b);

    // Screens
    static void screen(const std::string& name, const std::string& key, float at);
    /// A lobby tab was selected. Only the second service hears of it.
    static void tabScreen(const std::string& name);
    static void evMainClickTo(const std::string& name, const std::string& click) {
        // The event name stays fixed and both texts share one parameter: "home" and "play" go out
        // as "home_play" under "Main_Click".
        evGenWithParameter("Main_Click", name, click);
    }
    static void evPopupDif(const std::string& name, const std::string& choice) {
        evGenWithParameter("SubCat_Difficulty", name, choice);
    }
    static void evSubcatChoice(const std::string& name, const std::string& sub) {
        evGenWithParameter("Subcat_categories", name, sub);
    }
    static void evBackButton(const std::string& name, const std::string& place) {
        evGenWithParameter("Back_Button", name, place);
    }
    // The second half is fixed, so the parameter is the name followed by "_view".
    static void evToCalendar(const std::string& name) { evGenWithParameter("Subcat_calendar", name, "view"); }
    static void evProfileOpened() { evGen("profile_opened"); }
    static void evProfileMoreStats() { evGen("profile_more_stats_clicked"); }
    static void evStatsScreenOpened() { evGen("stats_screen_opened"); }
    // The tab is part of the event's name and not a parameter, which makes every tab an event of
    // its own.
    static void evStatsScreenOpenedTab(const std::string& tab) { evGen("stats_screen_opened_tab_" + tab); }
    static void evGameUpdate() { evGen("game_update_screenview"); }
    static void MosaicWheel(const std::string& eventName, const std::string& parameter = {}) {
        // Even when the caller gives no parameter this goes through the sender with a parameter,
        // not through evGen.
        evGenWithParameter("mosaic_wheel_" + eventName, parameter);
    }

    // Rounds
    static void begPuzzle(const Puzzle& puzzle);
    // Takes plain values, for callers that have no Puzzle at hand.
    static void begPuzzle(const Round& round);
    static void evGameComplete(const Puzzle& puzzle, int score, int dur, bool isWin);
    static void evGameComplete(const Round& round, bool isWin);
    static void evFirstGameComplete() { evGen("first_game_complete"); }
    static void hint(std::int64_t total, int amount);
    // Joined without a separator, so an underscore has to come with the argument: "_a" gives
    // "new_hint_system_a".
    static void evNewHintSystem(const std::string& poName) { evGen("new_hint_system" + poName); }
    // The int widens to std::int64_t and so picks the numeric sender.
    static void MosaicHintUsed(int cost) { evGenWithParameter("mosaic_hint_used", cost); }
    static void evNotEnoughCoin() { evGen("not_enough_coin"); }
    static void evSpendCurrency(std::int64_t amount) { evGenWithParameter("coin_currency_spent", amount); }
    static void evLevelUp(std::int64_t level) { evGenWithParameter("profile_levelup", level); }

    // Settings
    static void evSetSfx(bool on) { evGen("set_sound_" + boolState(on)); }
    // The state is in the name: "set_music_on" and "set_music_off" are two events without a
    // parameter. The other switches here work the same way.
    static void evSetMus(bool on) { evGen("set_music_" + boolState(on)); }
    static void evSetNotifications(bool on) { evGen("set_notifications_" + boolState(on)); }
    static void evSetColorBlindMode(bool on) { evGen("set_color_blind_mode_" + boolState(on)); }
    static void evSetTimer(bool on) { evGen("set_timer_" + boolState(on)); }
    static void evSetNightMode(bool on) { evGen("set_night_mode_" + boolState(on)); }
    static void evSetFont(const std::string& name) { evGen("set_font_" + name); }
    static void evSetLanguage(const std::string& code) { evGen("set_language_" + code); }

    // Dailies, leader points and quests
    static void DailyTabEvent(const std::string& eventName, const std::string& parameter) {
        // The prefix applies to the event name alone; the parameter is handed on as it is.
        evGenWithParameter("daily_tab_" + eventName, parameter);
    }
    static void DetailedEventForDailyTab(const std::string& eventName, const Day& day, LeaderboardTypes type);
    /// The same for a `DBParse::OverviewSpec`.
    template <class OverviewSpec>
    static void DetailedEventForDailyTab(const std::string& eventName, const OverviewSpec& day, LeaderboardTypes type) {
        // The Day built here selects the overload above, since a plain function wins over a
        // template that matches equally well. The template therefore does not call itself.
        DetailedEventForDailyTab(eventName, Day{day.date(), day.dt(), day.rank, day.count}, type);
    }
    static void evGlobalShow(const std::string& status, const std::string& name) {
        // Both texts go into the event name, unlike the click events, which put them into the
        // parameter: "open" and "week" give "Global_open_week".
        evGen("Global_" + status + "_" + name);
    }
    static void evGlobalClaim(const std::string& name) { evGen("Get_LP_" + name); }
    static void evQuestShow(const std::string& status) { evGen("Quest_popup_" + status); }
    static void evQuestClaim(const std::string& dif) { evGen("Quest_Claim_" + dif); }
    static void AllQuestsCompleted() { evGen("all_quests_completed"); }

    // Onboarding
    static void IntroStarted() { evGen("intro_started"); }
    // The literals are the names that reports are keyed by, so a changed spelling counts as a
    // different event.
    static void IntroShowed() { evGen("intro_showed"); }
    static void TutorialStart() { evGen("tutorial_started"); }
    static void TutorialHintShowed() { evGen("tutorial_hint_showed"); }
    static void ClassicTutorialCompleted() { evGen("classic_tutorial_completed"); }

    // The common senders
    static void evGen(const std::string& name);
    // Folds two texts into one parameter and passes it to the text sender below.
    static void evGenWithParameter(const std::string& name, const std::string& x, const std::string& y) {
        evGenWithParameter(name, sceenState2(x, y));
    }
    static void evGenWithParameter(const std::string& name, const std::string& parameter);
    // A bool or an int converts to this type without a word from the caller, so an on/off state
    // meant as text must go through boolState first.
    static void evGenWithParameter(const std::string& name, std::int64_t parameter);
    // The parts are not escaped: "a_b" with "c" and "a" with "b_c" both give "a_b_c". An empty
    // part still leaves its underscore.
    static std::string sceenState2(const std::string& x, const std::string& y) { return x + "_" + y; }
    // The setting events end in these exact words, so changing them renames every one of those
    // events.
    static std::string boolState(bool on) { return on ? "on" : "off"; }
    /// "top-list(2)" goes out as "top_list".
    static std::string toFirebaseString(std::string name);
};
