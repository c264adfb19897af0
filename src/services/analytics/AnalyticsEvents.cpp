// The start of the three services, and the events that go to them.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "services/Analytics.h"
#include "services/analytics/AnalyticsServices.h"

using engine::Json;

namespace {

#ifdef NDEBUG
// Sent with the attribution start. Defining NDEBUG is all that selects this value, so any build
// without it reports as sandbox.
constexpr const char* kAttributionEnvironment = "production";
#else
constexpr const char* kAttributionEnvironment = "sandbox";
#endif

// The member pointer picks which uploader of the current services gets the event. Without current
// services the event is dropped silently, so callers need no null check of their own.
void send(EventUploader AnalyticsServices::*service, const char* type, const Json& fields) {
    if (AnalyticsServices* services = AnalyticsServices::current()) (services->*service).add(type, fields);
}

/// Tells whether the platform was ready for it.
bool toPlatform(const std::string& name, const Json& parameters) {
    // Events that come before initFirebase has set the flag are dropped here, not kept for later.
    // The result lets a caller log that.
    if (!Analytics::isFirebaseInitialized()) return false;
    send(&AnalyticsServices::platform, "event", {{"name", name}, {"parameters", parameters}});
    return true;
}

void toSecond(const std::string& name, const Json& value) {
    Json event{{"name", name}};
    // Leaves the key out altogether instead of sending a JSON null.
    if (!value.is_null()) event["value"] = value;
    send(&AnalyticsServices::second, "event", event);
}

/// A null `parameter` or `detail` is left out.
void toBoth(const std::string& rawName, const Json& parameter, const Json& detail) {
    // Both services get the cleaned name. The second one gets its event even when the platform was
    // not ready, because only toPlatform looks at the flag.
    const std::string name = Analytics::toFirebaseString(rawName);
    const Json parameters = parameter.is_null() ? Json::object() : Json{{"parameter", parameter}};
    if (!toPlatform(name, parameters)) Util::debug("analytıcs event [{0}] was not sent.", name);
    toSecond(name, detail);
}

// The closing semicolon lets callers join fields by plain concatenation: rank 3 and language en
// become "rank=3;language=en;".
std::string field(std::string_view key, const FormatArg& value) {
    return Util::format("{0}={1};", key, value);
}

// Reads the group at the moment of sending, so an event sent after a remote fetch carries the
// newly applied group.
std::string layoutField() {
    return field("UILayoutTestv1", FirebaseAbTest::current().checkUILayoutTestv1());
}

// Holds what the start and the end of a round have in common. The level is left to the callers,
// because they derive it from numPlayed in different ways. The daily flag goes out as text, not as
// a JSON boolean.
Json roundParameters(const Analytics::Round& round) {
    return {{"lang", round.language},
            {"game_type", nameOf(round.mode)},
            {"game_type_meta", nameOf(round.metaMode)},
            {"category", round.category},
            {"difficulty", nameOf(round.difficulty)},
            {"map_level", round.mapLevel},
            {"is_daily_puzzle", FormatArg(round.isDaily).text()}};
}

// The same round as one text for the second service, which takes a single value per event where
// the platform takes an object.
std::string roundFields(const Analytics::Round& round) {
    return field("language", round.language) + field("game", round.mode) + field("difficulty", round.difficulty) +
           field("category", round.category) + layoutField() + field("isDaily", round.isDaily);
}

// Fits a round into the fixed slots of a progression event: the mode goes out as environment, the
// category as stage and the language as value.
void sendProgression(const char* status, const Analytics::Round& round) {
    send(&AnalyticsServices::second, "progression",
         {{"status", status},
          {"environment", nameOf(round.mode)},
          {"stage", round.category},
          {"value", round.language}});
}

}  // namespace

// False both without services and before initFirebase has run.
bool Analytics::isFirebaseInitialized() {
    const AnalyticsServices* services = AnalyticsServices::current();
    return services && services->isFirebaseInitialized;
}

void Analytics::initFirebase(const std::string& appVersion, const std::string& playerId) {
    AnalyticsServices* services = AnalyticsServices::current();
    if (!services) return;
    // Goes straight to the uploader, so it does not depend on the flag that is set further down.
    services->second.add("start", {{"version", appVersion}});

    // The platform's client is our own and has no dependencies to wait for.
    services->appVersion = appVersion;
    services->isFirebaseInitialized = true;
    services->platform.add("userProperty", {{"name", "sign_up_method"}, {"value", Conf::platformName}});
    services->platform.add("userId", {{"value", playerId}});
    // The version must be stored before this call: a successful fetch ends in checkForUpdate,
    // which compares the remote versions with it.
    initRemoteConfig();
    services->platform.add("signIn", {{"anonymous", true}, {"version", appVersion}});
    // Nothing here waits for the fetch, so onStarted cannot count on remote values being applied.
    if (services->onStarted) services->onStarted();
}

void Analytics::startAttribution() {
    // Independent of initFirebase: it needs current services but not the initialized flag.
    send(&AnalyticsServices::attribution, "start",
         {{"appToken", engine::platform().settings().get("attributionToken")},
          {"environment", kAttributionEnvironment}});
}

void Analytics::ResetAnalyticsData() {
    if (AnalyticsServices* services = AnalyticsServices::current()) services->platform.discard();
    // Runs even without services, because the id belongs to EventUploader as a whole and not to
    // one uploader.
    EventUploader::resetInstallationId();
}

// Unlike events, properties skip both the initialized check and the name cleaning, so the name
// reaches both services exactly as given. Only the event type differs between them.
void Analytics::sendUserProperty(const std::string& name, const std::string& value) {
    const Json property{{"name", name}, {"value", value}};
    send(&AnalyticsServices::platform, "userProperty", property);
    send(&AnalyticsServices::second, "attribute", property);
}

void Analytics::CopyFirebaseUserTokenToClipboard() {
    // This is the id that ResetAnalyticsData resets.
    engine::platform().device().clipboard(EventUploader::installationId());
}

void Analytics::CopyFirebaseMessagingTokenToClipboard() {
    // There is no push service on the desktop; the device's id is what a message would be addressed to.
    engine::Device& device = engine::platform().device();
    device.clipboard(device.uniqueId());
}

// Takes a copy because it edits the name in place. "word-search(5x5)" becomes "word_search".
// Without a bracket, find returns npos and substr keeps the whole name; a name that starts with a
// bracket becomes empty.
std::string Analytics::toFirebaseString(std::string name) {
    std::ranges::replace(name, '-', '_');
    return name.substr(0, name.find('('));
}

void Analytics::evGen(const std::string& name) {
    toBoth(name, nullptr, nullptr);
}

void Analytics::evGenWithParameter(const std::string& name, const std::string& parameter) {
    toBoth(name, parameter, parameter);
}

// Keeps the parameter a JSON number, where the overload above sends text.
void Analytics::evGenWithParameter(const std::string& name, std::int64_t parameter) {
    toBoth(name, parameter, parameter);
}

// The screen and key become part of the platform's event name, and the cleaned screen name is also
// the key of the value. Name "Main-Menu", key "tab-1" and 2.5 give "New_screen_Main_Menu_tab_1"
// with Main_Menu set to 2.5.
void Analytics::screen(const std::string& name, const std::string& key, float at) {
    const std::string converted = toFirebaseString(name);
    const bool sent = toPlatform("New_screen_" + converted + "_" + toFirebaseString(key), {{converted, at}});
    if (sent) Util::debug("Screen:" + name + ":" + key);
    toSecond("Screen", sent ? converted : name);
}

// Reaches the second service only, with the name uncleaned.
void Analytics::tabScreen(const std::string& name) {
    toSecond("Screen", name);
}

// Reaches the platform only, so a hint used before initFirebase leaves no event.
void Analytics::hint(std::int64_t total, int amount) {
    toPlatform("inspect_ingame_hint", {{"amount", amount}, {"total", total}});
}

void Analytics::begPuzzle(const Round& round) {
    // The round that starts now is not in numPlayed yet: after 4 played rounds this is level 5.
    // evGameComplete sends numPlayed unchanged, so the two levels match only if the count has gone
    // up by one in between.
    const std::int64_t level = round.numPlayed + 1;
    Json parameters = roundParameters(round);
    parameters["game_mode_level"] = level;
    toPlatform("game_begin", parameters);

    // Only a mode for which Conf has a token under "game_" plus the mode's name is reported to
    // attribution; for others this step is skipped.
    if (const auto token = Conf::adjustEvents(std::string("game_") + nameOf(round.mode))) {
        send(&AnalyticsServices::attribution, "event", {{"token", *token}});
    }

    const std::string text = roundFields(round) + field("game_mode_level", level);
    Util::debug(text);
    // The second service gets the same text under two event names, while the end of a round goes
    // there only as game_end.
    toSecond("game", text);
    toSecond("game_begin", text);
    sendProgression("started", round);
}

void Analytics::evGameComplete(const Round& round, bool isWin) {
    Json parameters = roundParameters(round);
    parameters["is_win"] = FormatArg(isWin).text();
    parameters["game_mode_level"] = round.numPlayed;
    toPlatform("game_complete", parameters);

    toSecond("game_end", roundFields(round) + field("isWin", isWin) + field("game_mode_level", round.numPlayed));
    sendProgression("completed", round);
}

void Analytics::DetailedEventForDailyTab(const std::string& eventName, const Day& day, LeaderboardTypes type) {
    // Counts calendar days back from the player's local date: today gives 0, yesterday 1.
    const int dayIndex = engine::platform().clock().localNow().epochDays() - day.dt.epochDays();
    const std::string detail = field("puzzle_type", type) + field("day_index", dayIndex) +
                               field("is_played", day.rank > 0 && day.count > 0) + field("date", day.date) +
                               field("rank", day.rank) + field("total_player_count", day.count) +
                               field("language", Ext::languageCode()) + layoutField();
    // The short parameter is the day index followed directly by the type, with no separator; the
    // full detail goes to the second service only.
    toBoth(eventName, Util::format("{0}{1}", dayIndex, type), detail);
}
