/*
 * Plays the daily tab's four cards against the live backend and checks what reaches the tables,
 * the preferences and the screen. Times get into daily_scores by winning rounds, by planting rows
 * or by adding rivals, and a fresh arrival or reopening the tab makes the game read them. Once all
 * four modes have a time, their sum goes to a board of its own, and several tests follow that sum
 * through failures. The proxy cuts off single calls or the whole backend, so the order of fail,
 * action and restore is the substance of those tests. The layout tests repeat on phone and tablet
 * and measure rectangles whose y grows upwards.
 */
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "core/settings/Prefs.h"
#include "daily/DailyLive.h"
#include "daily/rules/DailyRules.h"
#include "daily/tab/TotalPlayerFakeCountAnimator.h"
#include "drive/RoundCommand.h"
#include "engine/platform/Clock.h"
#include "engine/ui/ScrollView.h"
#include "puzzle/Puzzle.h"

namespace {

using testing::ElementsAre;

const std::array<std::string, 4> kCards{"classic", "blitz", "freedraw", "marathon"};
// The date has no leading zeros here, unlike kToday. A stored value means that the day's sum has
// been posted.
constexpr const char* kSumKey = "DailyCumulativeScore-en-2024-6-12";

class DailyTabLive : public DailyLive {
protected:
    void openTab(const std::string& player) {
        arrive(player);
        tap("Daily");
    }

    /// The sum of the player's times in the tables that `where` picks.
    int stored(const std::string& where) {
        // With no matching rows the sum would be null; coalesce makes it 0, so that stoi has a
        // number to read.
        return std::stoi(live.sql("SELECT coalesce(sum(score), 0) FROM daily_scores WHERE username = '" + me().id() +
                                  "' AND " + where));
    }
    int postedSum() { return stored("board = 'DailyPuzzleLeaderboard'"); }
    // The sum's own row lies in the same table as the times, so it has to be left out or it would
    // be counted twice.
    int sumOfTimes() { return stored("board <> 'DailyPuzzleLeaderboard'"); }
    int sumPosts() { return proxy.count("setDailyScore", "DailyPuzzleLeaderboard"); }

    /// Gives the player a time without the round.
    void plant(const std::string& table, int millis) {
        // Selecting from the user table fills in the account's own objectId. The player must
        // therefore have arrived before, as without an account no row is written. The values
        // follow the table's column order.
        live.sql("INSERT INTO daily_scores SELECT 'DailyPuzzle" + table + "', 'en', '" + kToday + "', \"objectId\", " +
                 std::to_string(millis) + ", username, '', 'Ada', 1, '0' FROM \"_User\" WHERE username = '" +
                 me().id() + "'");
    }
};

TEST_F(DailyTabLive, TwoPlayersShareEachGridEarnTheirPointsAndPostTheirSumOnce) {
    std::map<std::string, nlohmann::ordered_json> grids;
    for (const std::string player : {"Ada", "Bob"}) {
        const bool second = player == "Bob";
        openTab(player);
        for (const std::string& card : kCards) {
            SCOPED_TRACE(player + " " + card);
            // Nothing may be posted while a mode is still missing, so this holds before all four
            // rounds, the last one included.
            EXPECT_EQ(postedSum(), 0);
            tap(card + "/actionButton");
            waitForRound();
            const nlohmann::ordered_json round = drive::roundCommand();
            EXPECT_EQ(round["columns"], card == "freedraw" ? 8 : 9);
            // Ada's pass stores the grid; in Bob's, try_emplace leaves hers in place and returns
            // it for the comparison.
            EXPECT_EQ(grids.try_emplace(card, round["cells"]).first->second, round["cells"]);
            win(second ? 5 : 0);
            EXPECT_EQ(textOf("txtYourRank"), second ? "2" : "1");
            tap("btnLowerR");
        }
        // The sum is posted after the fourth round, so its answer has to be in before the tables
        // are read.
        settle();
        // Ada's four rounds take 19.4, 19.15, 17.516 and 18.6 seconds, for 365 + 365 + 366 + 365 points; Bob's 24.4,
        // 24.15, 22.516 and 23.6, for 358 + 358 + 360 + 358.
        const int points = second ? 1434 : 1461;
        EXPECT_EQ(Prefs::globalLanguagePoint(), points);
        EXPECT_EQ(Prefs::globalLDPoint(), 50 + points);
        EXPECT_EQ(postedSum(), sumOfTimes());
        EXPECT_EQ(Prefs::getInt(kSumKey), sumOfTimes());
    }
    EXPECT_NE(grids["classic"], grids["blitz"]);

    openTab("Ada");
    // The proxy has counted since the start of the test: one post for each player, and none for
    // Ada's second visit.
    EXPECT_EQ(sumPosts(), 2);
    EXPECT_THAT(textsOf("playerRank"), ElementsAre("1st", "1st", "1st", "1st"));
    tap("cumulativeLeaderboardButton");
    settle();
    wait(1);
    EXPECT_THAT(textsOf("txtName"), ElementsAre("Ada", "Bob"));
    // A ladder this short says why, and shows the player's own row in the list, and not again below it.
    EXPECT_THAT(textsOf("txtPosition"), ElementsAre("1.", "2."));
    EXPECT_TRUE(seesText("You are among the first to finish this day. Come back later to see who joins you."));
    EXPECT_FALSE(see("txtPlayerPosition"));
    // It takes the rest of the screen, which would otherwise be left empty under two rows.
    const Node& frame = FrameBase::frameTop()->node();
    const engine::Rect list = frame.find("ladderScroll").canvasRect();
    EXPECT_LT(frame.find("fewPlayers").canvasRect().min.y, list.min.y + 250);
}

TEST_F(DailyTabLive, ASumThatFailsAtAnyStepIsNeitherPostedShortNorGivenUp) {
    arrive("Ada");
    // Four times of 40'000 give the sum of 160'000 that is expected at the end.
    for (const char* table : {"Classic", "Blitz", "FreeDraw", "Marathon"}) plant(table, 40'000);

    // One mode's times cannot be read. Adding up the other three would give 120'000, so nothing
    // may be posted at all.
    proxy.fail("getDailyScoresForFriends", "DailyPuzzleBlitz");
    arrive("Ada");
    dismiss("NOS#Unable To Load Leaderboard");
    EXPECT_EQ(sumPosts(), 0);

    proxy.fail("setDailyScore");
    arrive("Ada");
    EXPECT_GT(sumPosts(), 0);
    // The post was tried but refused. The preference must stay empty, or the next start would take
    // the sum as delivered.
    EXPECT_EQ(Prefs::getInt(kSumKey), 0);

    // The lobby opens before the login has answered, which is as a slow server leaves it too.
    proxy.fail("login");
    arrive("Ada");
    EXPECT_EQ(postedSum(), 0);
    proxy.restore();
    // No new arrival or tap happens here: the login's own retry has to lead to the post.
    waitUntil([] { return Prefs::getInt(kSumKey) != 0; }, "the sum after the login's retry");
    EXPECT_EQ(postedSum(), 160'000);
}

TEST_F(DailyTabLive, AWinThatFindsTheBackendAwayIsPostedOnceItAnswersAndEachRoundIsTimedFromItsOwnStart) {
    openTab("Ada");
    // An earlier start of the day, an hour back, is no part of this round's time.
    tap("classic/actionButton");
    waitForRound();
    const char* stamp = "classic-en-2024-6-12";
    waitUntil([&] { return Prefs::hasKey(stamp); }, "the start's server clock");
    // serverSpan gives its second argument less the first, with wrapping, so this moves the stored
    // start back by 3'600'000 ms. If the round were timed from it, the result would be far above
    // the 60'000 allowed below.
    Prefs::setInt(stamp, daily::serverSpan(3'600'000, Prefs::getInt(stamp)));
    win();
    EXPECT_FALSE(see("txtRankFailed"));
    EXPECT_LT(sumOfTimes(), 60'000);
    // More than the points of a slow round.
    EXPECT_GT(Prefs::globalLanguagePoint(), 50);

    // The backend away altogether, and away only for the post.
    for (const auto& [card, step] : {std::pair{"blitz", ""}, std::pair{"freedraw", "setDailyScore"}}) {
        SCOPED_TRACE(card);
        tap("btnLowerR");
        const int points = Prefs::globalLanguagePoint();
        proxy.fail(step);
        tap(std::string(card) + "/actionButton");
        win();
        // With no answer there is no rank to show, so a dash and a note take its place.
        EXPECT_EQ(textOf("txtYourRank"), "-");
        EXPECT_TRUE(see("txtRankFailed"));
        EXPECT_TRUE(board().puzzle->isDaily);
        proxy.restore();
        // The result popup stays open and nothing is pressed. The kept time goes out by itself,
        // earns its points, and the popup then swaps the dash for the rank.
        waitUntil([&] { return Prefs::globalLanguagePoint() > points; }, "the kept time's post");
        EXPECT_FALSE(see("txtRankFailed"));
        EXPECT_EQ(textOf("txtYourRank"), "1");
    }

    proxy.fail();
    tap("btnLowerL");
    dismiss("NOS#Unable To Load Leaderboard");
    back();
    waitFor("newLobby");
    tap("cumulativeLeaderboardButton");
    dismiss("NOS#Unable To Load Leaderboard");
    // The backend is still cut off here. Rankings cannot open without it, but a daily round can be
    // played.
    tap("dailyPuzzleInfos/marathon");
    waitForRound();
    EXPECT_EQ(board().puzzle->spec->mode, PuzzleMode::marathon);
}

TEST_F(DailyTabLive, TheTabIsBuiltAgainAfterAFailureAtMidnightAndInAnotherLanguage) {
    live.addRivals("DailyPuzzleClassic", "en", kToday, 7);
    live.addRivals("DailyPuzzleClassic", "de", "2024-06-13", 3);
    // Leaving for the home tab and coming back is what makes the daily tab build its cards again;
    // the waits let the download and the count finish.
    const auto playersOnReopening = [this] {
        tap("Home_GroupG");
        tap("Daily");
        settle();
        wait(2);
        return textsOf("classic/backgroundImage/column/row/totalPlayerCountImage/node/totalPlayerCount");
    };

    proxy.fail();
    arrive("Ada");
    tap("Daily");
    dismiss("WARN#Something-went-wrong");
    proxy.restore();
    EXPECT_THAT(playersOnReopening(), ElementsAre("7"));

    // A win after midnight belongs to the day that it was started for.
    tap("blitz/actionButton");
    // The day changes between the start of the blitz round and its end.
    engine::platform().clock().skip(24 * 60 * 60);
    win();
    tap("btnLowerR");
    // The new day has rivals in German but none in English, so 0 shows that both the date and the
    // language pick the table.
    EXPECT_THAT(playersOnReopening(), ElementsAre("0"));
    EXPECT_EQ(textOf("2024-06-13"), "Today");
    EXPECT_THAT(textsOf("playerRank"), testing::IsEmpty());
    drag({{200, 900}, {400, 900}, {600, 900}, {800, 900}});
    wait(1);
    // Yesterday has one rank, from the blitz round won after midnight, which proves that the win
    // was stored under its starting day.
    EXPECT_THAT(textsOf("playerRank"), ElementsAre("1st")) << "a swipe turns to yesterday";

    MonoBehave::main().setLanguage("de", true);
    EXPECT_THAT(playersOnReopening(), ElementsAre("3"));
}

// A day's players creep up one at a time, each new figure rolling in from below; at rest it shows whole. So does every
// count that a day may reach, in each way of writing it, at a readable size and beside the player's rank among them.
TEST_F(DailyTabLive, ACardsPlayerCountShowsWholeAtRestWhateverItReaches) {
    const std::string count = "classic/backgroundImage/column/row/totalPlayerCountImage/node/totalPlayerCount";
    live.addRivals("DailyPuzzleClassic", "en", kToday, 99);
    for (const engine::DeviceClass device : {engine::DeviceClass::Phone, engine::DeviceClass::Tablet}) {
        SCOPED_TRACE(device == engine::DeviceClass::Tablet ? "tablet" : "phone");
        options.platform.deviceClass = device;
        openTab("Ada");
        settle();
        // Collects the texts that were cut off while at rest. A set keeps a fault that lasts many
        // frames down to one entry, and names it when the test fails.
        std::set<std::string> cut;
        int rolls = 0;
        // The hook runs on frames passed by the wait below and holds references to this pass's
        // locals. It has to be cleared before they go out of scope.
        everyFrame = [&] {
            const std::optional<drive::SeenNode> seen = see(count);
            if (!seen) return;
            // While rolling, a figure slides in from below and may be cut, so those frames are
            // just counted.
            if (seen->node->require<TotalPlayerFakeCountAnimator>().rolling()) {
                ++rolls;
            } else if (seen->cut) {
                cut.insert(seen->text);
            }
        };
        wait(12);
        everyFrame = {};
        EXPECT_GT(rolls, 0) << "the count was seen to rise";
        EXPECT_EQ(cut, std::set<std::string>());

        Text& shown = see(count)->node->require<Text>();
        // The row of the count's pill and the rank's.
        Node& stats = *shown.node().parent()->parent()->parent();
        Node& rank = stats.find("playerRankObject");
        for (const char* language : {"en", "de", "ru"}) {
            MonoBehave::main().setLanguage(language, true);
            for (const auto& [players, place] :
                 {std::pair{7, 7}, {95, 63}, {999, 999}, {1'000, 1'000}, {12'345, 9'999}, {123'456, 9'999}}) {
                // Writing the labels directly tests widths without needing that many players in
                // the tables. The pairs go up to 123'456 players and a rank of 9'999, with
                // grouping and ordinals as the current language writes them.
                shown.setText(Ext::grouped(players));
                rank.setActive(true);
                rank.find<Text>("playerRank").setText(Ext::withOrdinal(place));
                const std::optional<drive::SeenNode> seen = see(count);
                ASSERT_TRUE(seen);
                EXPECT_FALSE(seen->cut || seen->overflow) << language << " " << seen->text;
                EXPECT_GE(shown.fittedSize(), 30) << language << " " << seen->text;
                EXPECT_LE(rank.canvasRect().max.x, stats.canvasRect().max.x + 1) << language << " " << seen->text;
            }
        }
        // The loop leaves Russian set. The tablet pass starts from English again, the language its
        // rivals were added in.
        MonoBehave::main().setLanguage("en", true);
    }
}

TEST_F(DailyTabLive, TheCardRankingNeedsFivePlayersAndPinsTheOwnRowUntilItIsReached) {
    arrive("Ada");
    live.addRivals("DailyPuzzleClassic", "en", kToday, 99);
    live.addRivals("DailyPuzzleBlitz", "en", kToday, 3);
    // Ada has to arrive first so that her account exists, then the rows are planted, and openTab
    // starts the game again so that it reads them.
    plant("Classic", 68'500);
    plant("Blitz", 68'500);
    openTab("Ada");

    tap("blitz/actionButton");
    waitUntil([this] { return seesText("Not enough players"); }, "the ranking");
    // Three rivals and Ada make four players, one short of the five needed. Her own rank is shown
    // even so.
    EXPECT_EQ(textOf("txtPlayerPosition"), "4.");
    EXPECT_FALSE(see("txtName"));
    // The podium waits, empty, above the panel that says why, so that the screen is laid out as a full one.
    const Node& frame = FrameBase::frameTop()->node();
    EXPECT_EQ(textOf("place1/txtCrown"), "1");
    EXPECT_FALSE(frame.find("place1/imgAvatar").activeInHierarchy());
    const engine::Rect podium = frame.find("podium").canvasRect();
    const engine::Rect card = frame.find("notEnoughPlayerScreen").child(0).canvasRect();
    // As y grows upwards, this puts the whole card below the podium.
    EXPECT_LT(card.max.y, podium.min.y);
    EXPECT_TRUE(frame.find("imgMaskPanel").canvasRect().contains(card.center()));
    tap("btnBack");

    tap("classic/actionButton");
    settle();
    wait(2);
    EXPECT_EQ(textOf("place1/txtName"), "Mira 1");
    EXPECT_EQ(textOf("txtPlayerPosition"), "40.");
    auto& list = FrameBase::frameTop()->find<engine::ScrollView>("ladderScroll");
    // Of 100 players three stand on the podium, which leaves 97 rows; rank 40 is the 37th of them.
    EXPECT_EQ(list.content().childCount(), 97);
    // At 1, the top of the list, the own row is still further down, so it is pinned. At 0.6 it has
    // been reached and at 0 passed, and the pin is gone. Going back to the top last checks that it
    // returns.
    for (const float position : {0.6f, 0.0f, 1.0f}) {
        list.setNormalizedPosition(position);
        wait(0.1);
        EXPECT_EQ(see("txtPlayerPosition").has_value(), position == 1.0f) << position;
    }
}

// Five to seven players leave the list short: its panel comes down to it, and the podium stands on the panel, so
// that no empty foot is left under the list, while a long list keeps the panel where it is.
TEST_F(DailyTabLive, AShortCardRankingBringsItsPanelDownToItsList) {
    live.addRivals("DailyPuzzleClassic", "en", kToday, 99);
    // With Ada, blitz has five players and freedraw six. On the tablet Bea joins while Ada's rows
    // remain, which makes six and seven.
    live.addRivals("DailyPuzzleBlitz", "en", kToday, 4);
    live.addRivals("DailyPuzzleFreeDraw", "en", kToday, 5);
    for (const engine::DeviceClass device : {engine::DeviceClass::Phone, engine::DeviceClass::Tablet}) {
        options.platform.deviceClass = device;
        const std::string player = device == engine::DeviceClass::Tablet ? "Bea" : "Ada";
        arrive(player);
        for (const char* table : {"Classic", "Blitz", "FreeDraw"}) plant(table, 68'500);
        openTab(player);
        for (const auto& [card, short_] : {std::pair{"blitz", true}, {"freedraw", true}, {"classic", false}}) {
            const std::string where = std::string(card) + (device == engine::DeviceClass::Tablet ? ", tablet" : "");
            tap(std::string(card) + "/actionButton");
            settle();
            wait(2);
            const Node& frame = FrameBase::frameTop()->node();
            const engine::Rect list = frame.find("ladderScroll").canvasRect();
            const engine::Rect panel = frame.find("imgMaskPanel").canvasRect();
            const Node& rows = frame.find<engine::ScrollView>("ladderScroll").content();
            // The last row is looked up by index below, so an empty list has to stop the test
            // here.
            ASSERT_GT(rows.childCount(), 1) << where;
            // y is up.
            const float foot = rows.child(rows.childCount() - 1).canvasRect().min.y;
            // The list's visible end is the top of the pinned own row if that is shown, otherwise
            // the list's lower edge.
            const float pinned = see("txtPlayerPosition") ? frame.find("userSelf").canvasRect().max.y : list.min.y;
            if (short_) {
                // A short list ends 48 above that limit, give or take 2: more would be the empty
                // foot, less would crowd the last row.
                EXPECT_NEAR(foot, pinned + 48, 2) << where << ": the panel's foot is empty";
            } else {
                // The long list runs on below the visible end, and its panel keeps its top at
                // 1140.
                EXPECT_LT(foot, pinned) << where;
                EXPECT_NEAR(panel.max.y, 1920 - 780, 1) << where;
            }
            EXPECT_NEAR(frame.find("podium").canvasRect().min.y, panel.max.y, 1) << where;
            EXPECT_GT(frame.find("place3/imgAvatar").canvasRect().min.y, panel.max.y) << where;
            EXPECT_LT(frame.find("place1/imgCrown").canvasRect().max.y, frame.find("header").canvasRect().min.y)
                << where;
            tap("btnBack");
            wait(1);
        }
    }
}

TEST_F(DailyTabLive, GroupGLocksTheTabBelowLevelFour) {
    arrive("Ada", "GroupG");
    tap("Daily");
    EXPECT_TRUE(seesText("Reach level 4"));
    // arrive has set the level to 90, yet the card is locked. What opens it below is the number of
    // games played, read when the tab is tapped again.
    EXPECT_FALSE(see("classic/actionButton")->tappable);
    me().gameCount(200);
    tap("Daily");
    EXPECT_TRUE(see("classic/actionButton")->tappable);
}

TEST_F(DailyTabLive, AnUnreachableBackendWaitsForThePlayerToOpenTheTab) {
    proxy.fail();
    options.platform.remoteOverrides = {{"UILayoutTestv1", "GroupA"}};
    // A plain launch instead of arrive, since this is a first start that goes through the intro
    // and the tutorial round.
    launch();
    waitFor("Intro");
    // Long enough for every download of the first start to fail.
    wait(10);
    EXPECT_FALSE(seesText(Ext::tr("WARN#Something-went-wrong")));
    tap("btnSkip");
    waitForRound();
    wait(5);
    // The failed downloads must stay silent during the round as well. The message is due when the
    // player opens the tab, as checked further down.
    EXPECT_FALSE(seesText(Ext::tr("WARN#Something-went-wrong")));
    EXPECT_EQ(drive::dialogName(), std::nullopt);

    finishRound();
    waitFor("PopUpGameResultForTutorial");
    tap("btnLowerL");
    waitFor("newLobby");
    tap("tabGroup/Daily");
    dismiss("WARN#Something-went-wrong");
    proxy.restore();
    // Tapping the tab that is already open has to start the download again.
    tap("tabGroup/Daily");
    waitUntil([this] { return see("classic/actionButton").has_value(); }, "the daily cards");
}

}  // namespace
