// What the running game tells the analytics services while it is played.
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "core/records/FatUser.h"
#include "engine/base/Json.h"
#include "support/HttpListener.h"
#include "support/RoundTest.h"

namespace {

using engine::Json;

// Both analytics services lead to one local listener, with a path for each, so a test tells the
// platform's batches from the tool's records by the path of the request.
class GameReportsTest : public RoundTest {
protected:
    void SetUp() override {
        options.platform.settingsFile = folder().path("services.json");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a test launches the game.
        std::ofstream(options.platform.settingsFile)
            << Json{{"analyticsAddress", server.url("/platform")}, {"prefixRootCAT", server.url("/tool")}};
    }

    // Lets time pass before it looks, so that events still waiting for their batch are in. The
    // listener keeps what it has received, so a later call returns the earlier bodies again.
    std::vector<Json> bodies(const std::string& path) {
        wait(kLongerThanABatchWaits);
        std::vector<Json> found;
        for (const auto& request : server.requests()) {
            if (request.path == path) found.push_back(engine::json::parse(request.body));
        }
        return found;
    }

    /// The platform's events and user properties by name.
    std::map<std::string, Json> events() {
        std::map<std::string, Json> named;
        for (const Json& batch : bodies("/platform")) {
            // An event sent twice leaves its last version here, so a test sees the latest
            // parameters but not how often it came.
            for (const Json& event : batch.at("events")) named[event.value("name", "")] = event;
        }
        return named;
    }

    static constexpr double kLongerThanABatchWaits = 6;
    HttpListener server;
};

TEST_F(GameReportsTest, ARoundIsReportedFromItsTileToItsResult) {
    openLobby();
    me().numCoins(500);
    me().gameCount(2);
    startRound(PuzzleMode::classic, Difficulty::easy, "ANIMALS");
    tap("btnHint");
    finishRound();

    auto sent = events();
    for (const char* name : {"sign_up_method", "UILayoutGroupTestv1", "New_screen_newLobby_classic", "Main_Click",
                             "Subcat_categories", "SubCat_Difficulty", "New_screen_Board_classic", "game_begin",
                             "coin_currency_spent", "inspect_ingame_hint", "first_game_complete"}) {
        EXPECT_TRUE(sent.contains(name)) << name;
    }
    // Compared as text, so the order of the keys and the kind of each value count too: is_win is
    // the string "True", map_level the number 0.
    EXPECT_EQ(sent["game_complete"]["parameters"].dump(),
              R"({"lang":"en","game_type":"classic","game_type_meta":"standard","category":"ANIMALS",)"
              R"("difficulty":"easy","map_level":0,"is_daily_puzzle":"False","is_win":"True","game_mode_level":1})");

    Json report = bodies("/tool/classes/GameResult").at(0);
    // Checked before the values that vary are set to 0, which would wipe out the type. A present
    // key keeps its place in the text when it gets a new value.
    EXPECT_TRUE(report["duration"].is_string());
    EXPECT_EQ(report["wordsFound"], board().words.size());
    for (const char* varying : {"score", "duration", "wordsFound"}) report[varying] = 0;
    EXPECT_EQ(report.dump(), R"({"numHints":1,"mapLevel":0,"language":"en","category":"ANIMALS","difficulty":"easy",)"
                             R"("score":0,"duration":0,"wordsFound":0,"isDaily":false,"gameTypeMeta":"standard",)"
                             R"("gameType":"classic","user_id":null})");
}

TEST_F(GameReportsTest, TheFirstRunReportsItsOnboardingButNotItsTutorialRound) {
    launch();
    tap("btnSkip");
    waitForRound();
    finishRound();
    waitFor("PopUpGameResultForTutorial");

    const auto sent = events();
    for (const char* name :
         {"intro_started", "intro_showed", "tutorial_started", "tutorial_hint_showed", "classic_tutorial_completed"}) {
        EXPECT_TRUE(sent.contains(name)) << name;
    }
    EXPECT_FALSE(sent.contains("game_begin") || sent.contains("game_complete"));
}

}  // namespace
