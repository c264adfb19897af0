#include "core/settings/Conf.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "core/settings/FirebaseAbTest.h"
#include "core/util/Util.h"
#include "engine/base/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "puzzle/rules/content/LangSpec.h"

using engine::platform;

namespace {

constexpr const char* kSupportName = "Lumigrid New";
constexpr const char* kDefaultSupportMail = "support@lumigrid.example";
/// Room for the player's message, above the facts.
constexpr int kBlankLinesInMail = 13;

std::string supportMailBody(const std::string& playerId) {
    std::string body = "Hello, \r\n...";
    for (int i = 0; i < kBlankLinesInMail; ++i) body += "\r\n";
    const engine::Device& device = platform().device();
    return body + Util::format(
                      "Please do not edit informations below for best service. \r\nUser ID : {0}\r\nDevice: {1}\r\n\r\n"
                      "OS: {2}\r\nSystem Memory Size: {3}\r\nApp Version : {4}\r\nApp Name : {5}",
                      playerId, device.model(), device.operatingSystem(), engine::Device::memoryMegabytes(),
                      engine::Device::version(), kSupportName);
}

}  // namespace

std::string Conf::corvellAnalyticSecret() {
    return platform().settings().get("corvellAnalyticSecret");
}

std::string Conf::corvellAnalyticUser() {
    return platform().settings().get("corvellAnalyticUser");
}

// The tokens that the attribution service issued for the round starts it counts. Mosaic, zen and reveal have none.
std::optional<std::string> Conf::adjustEvents(std::string_view eventName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kTokens{{
        {"game_classic", "q7ld2c"},
        {"game_story", "m3tz8s"},
        {"game_marathon", "w5hr1m"},
        {"game_multiplayer", "k9vx4p"},
        {"game_freeDraw", "d2gq6f"},
        {"game_blitz", "b8nu3z"},
        {"game_challange", "c4jy7e"},
        {"game_arcade", "a6pw9r"},
        {"game_adventure", "v1ks5t"},
    }};
    // An installation may be issued other tokens.
    std::string token =
        engine::json::getString(engine::json::parse(platform().settings().get("adjustEvents")), eventName);
    if (!token.empty()) return token;
    const auto* found = std::ranges::find(kTokens, eventName, [](const auto& entry) { return entry.first; });
    if (found == kTokens.end()) return std::nullopt;
    return std::string(found->second);
}

std::optional<std::string> Conf::dailyTableByPuzzleMode(PuzzleMode mode) {
    switch (mode) {
        case PuzzleMode::classic: return GetLeaderboardNameByType(LeaderboardTypes::classic);
        case PuzzleMode::marathon: return GetLeaderboardNameByType(LeaderboardTypes::marathon);
        case PuzzleMode::freeDraw: return GetLeaderboardNameByType(LeaderboardTypes::freedraw);
        case PuzzleMode::blitz: return GetLeaderboardNameByType(LeaderboardTypes::blitz);
        default: return std::nullopt;
    }
}

std::optional<std::string> Conf::GetLeaderboardNameByType(LeaderboardTypes type) {
    switch (type) {
        case LeaderboardTypes::classic: return "DailyPuzzleClassic";
        case LeaderboardTypes::blitz: return "DailyPuzzleBlitz";
        case LeaderboardTypes::freedraw: return "DailyPuzzleFreeDraw";
        case LeaderboardTypes::marathon: return "DailyPuzzleMarathon";
        case LeaderboardTypes::cumulative: return "DailyPuzzleLeaderboard";
    }
    return std::nullopt;
}

std::string Conf::ladderTail(engine::DateTime date) {
    return Util::format("{0}-{1}-{2}", date.year(), date.month(), date.day());
}

std::string Conf::ladderFull(const std::string& head, engine::DateTime date) {
    return ladderFull(head, ladderTail(date));
}

std::string Conf::persistentPath(const std::string& path) {
    return platform().files().root() + "/" + path;
}

std::string Conf::persistentImagePath(const std::string& name, const std::string& extension) {
    return persistentPath(name + "." + extension);
}

std::string Conf::mkWordsSubCat(const std::string& key) {
    return (FirebaseAbTest::current().isBaseline() ? "wc-" : "wordCategory-") + key;
}

std::string Conf::MyEscapeURL(std::string_view text) {
    return engine::Http::escape(text);
}

std::string Conf::supportMailUrl(const std::string& playerId) {
    const std::string subject = MyEscapeURL(Util::format("{0} #{1}", kSupportName, playerId));
    const std::string body = MyEscapeURL(supportMailBody(playerId));
    Util::debug("contact us params: {0}", body);
    const std::string address = platform().settings().get("supportMail", kDefaultSupportMail);
    return "mailto:" + address + "?subject=" + subject + "&body=" + body;
}

void Conf::contactUs(const std::string& playerId) {
    platform().device().openUrl(supportMailUrl(playerId));
}

void Conf::rateUs() {
    // A desktop has nothing that opens the store's own scheme, so the settings may name a web page.
    platform().device().openUrl(platform().settings().get("marketUrl", marketUrl));
}

std::vector<std::string> Conf::supportedLanguages() {
    std::vector<std::string> codes;
    for (const LangSpec& spec : ::supportedLanguages()) codes.push_back(spec.code);
    return codes;
}
