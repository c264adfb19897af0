// One game, on a clock of the test's own, against the bot and against a scripted peer on the real relay.
#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>
#include <set>
#include <thread>

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/look/Colors.h"
#include "core/records/CachedState.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "engine/base/Unicode.h"
#include "engine/draw/Assets.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Picture.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "multiplayer/Multiplayer.h"
#include "multiplayer/screens/PopupGameResultMulti.h"
#include "puzzle/I18n.h"
#include "puzzle/Logic.h"
#include "puzzle/Puzzle.h"
#include "relay/Ticket.h"
#include "services/EarnCoin.h"
#include "services/social/FacebookUtil.h"
#include "support/ChatUser.h"
#include "support/GameTest.h"
#include "support/LiveServices.h"
#include "support/LogCapture.h"

using namespace std::chrono_literals;
using enum ChatCode;

namespace {

Hierarchy& registry() {
    return MonoBehave::hierarchy();
}

FatUser& me() {
    return *MonoBehave::main().me;
}

class MatchSessionLive : public GameTest {
protected:
    void SetUp() override {
        options.platform.settingsFile = services_.settingsFile();
        enterLobby();
        peer = connect("peer");
        ASSERT_TRUE(peer->join("mm-en"));
        openMode(PuzzleMode::multiplayer);
        until("the connection", [] { return session().isReady(); });
    }

    static Multiplayer& session() { return *registry().multiplayer; }

    std::unique_ptr<ChatUser> connect(const std::string& id) const {
        const engine::Content folder(std::filesystem::path(services_.settingsFile()).parent_path());
        const std::string secret = engine::unicode::trim(folder.read("relay.secret").value_or(""));
        return std::make_unique<ChatUser>(services_.setting("chatAddress"), id,
                                          relay::signTicket(secret, id, std::time(nullptr) + 60));
    }

    /// Slow enough for the relay to keep up with the game's clock.
    void until(const std::string& what, const std::function<bool()>& condition, double limit = 30) {
        const auto holds = [&] {
            std::this_thread::sleep_for(60ms);
            peer->client.service();
            return condition();
        };
        waitUntil(holds, what, limit);
    }

    void say(ChatCode code, const std::string& data = {}) {
        peer->client.sendPrivateMessage(me().photonAuthId(), encodeChatCode(code, data));
    }
    /// Waits for that code from the game, and forgets what has been heard up to it.
    void hear(ChatCode code) {
        auto& heard = peer->privates;
        const auto find = [&] {
            return std::ranges::find(heard, char(code), [](const auto& each) { return each.second[0]; });
        };
        until("code " + std::to_string(static_cast<int>(code)), [&] { return find() != heard.end(); });
        heard.erase(heard.begin(), find() + 1);
    }
    void untilLastRecordIs(ChatCode code) {
        until("a record", [&] { return !peer->published.empty() && peer->published.back().second[0] == char(code); });
        EXPECT_EQ(peer->published.back().first, me().photonAuthId());
    }
    void beInvited() {
        tap("btnChallangeRandom");
        say(randomMatch);
        hear(randomMatchAccepted);
    }

    /// Links the social account, as the player does on the first device. The game offers that only once the backend
    /// has answered its login, which on a busy machine may come after the lobby.
    void logIn(const std::string& account) {
        waitUntil([] { return MonoBehave::main().fu != nullptr; }, "the backend login");
        bool loggedIn = false;
        MonoBehave::main().fu->loginFetchName(MonoBehave::main(), [&](bool success) { loggedIn = success; });
        LiveServices::pickSocialAccount(account);
        waitUntil([&] { return loggedIn && !engine::platform().busy(); }, "the social login");
    }

    /// A match on the board that the peer leaves: the local player wins it.
    void winMatch() {
        beInvited();
        say(specGame, GameSpec::forMatch(7).toStr());
        until("the board", [] { return registry().board->puzzle && registry().board->acceptsTouches(); });
        findWord();
        say(quit);
        until("the result", [] { return drive::dialogName() == "PopupGameResultMulti"; });
    }

    std::unique_ptr<ChatUser> peer;

private:
    const LiveServices& services_ = LiveServices::shared();
};

TEST_F(MatchSessionLive, ALonePlayerMeetsTheBotAfter35SecondsAndTheMatchIsKept) {
    tap("btnChallangeRandom");
    const float since = engine::gameTime();
    untilLastRecordIs(randomCandidate);
    waitUntil([] { return session().bot != nullptr; }, "the bot", 40);
    EXPECT_NEAR(engine::gameTime() - since, 34.5, 1);
    untilLastRecordIs(randomCandidateNoLonger);
    EXPECT_THAT(textOf("PopupWaiting/other/txtName"), testing::StartsWith("Player "));

    waitFor("Board");
    waitUntil([] { return registry().board->puzzle->scoreOther() > 0; }, "the bot's first word");
    while (registry().board->puzzle->numWordsRemaining() > 1) findWord();
    waitFor("PopupGameResultMulti");
    EXPECT_EQ(textOf("txtInfoUpper"), "You Win");
    const CachedState saved = CachedState::fromJson(Prefs::getStr(Prefs::key_cached_state));
    ASSERT_EQ(saved.lastPlayed.size(), 1U);
    EXPECT_FALSE(saved.lastPlayed[0].winsThisGame);

    tap("btnRetry");
    tap("btnTabLastGames");
    EXPECT_EQ(textOf("btnTabLastGames"), "Last Games (1)");
    EXPECT_EQ(textOf("LastGameItem/txtName"), saved.lastPlayed[0].name);
    EXPECT_EQ(textOf("txtWins"), "1");
    EXPECT_EQ(session().state(), MPState::lobby);
}

// A login that the screen's button did not make (a start resumes one by itself) changes the chat id under the open
// screen all the same, and the others search and invite under the new one.
TEST_F(MatchSessionLive, ASearchAfterALoginThatCameWhileTheScreenWasOpenGoesOutUnderTheSocialId) {
    logIn("1004");
    until("a connection under the social id", [] { return session().isReady() && session().localId() == "1004"; });
    tap("btnChallangeRandom");
    untilLastRecordIs(randomCandidate);
    say(randomMatch);
    hear(randomMatchAccepted);
}

TEST_F(MatchSessionLive, CancellingLeavesTheListAndNoMatchFollows) {
    tap("btnChallangeRandom");
    untilLastRecordIs(randomCandidate);
    back();
    untilLastRecordIs(randomCandidateNoLonger);
    EXPECT_EQ(textOf("txtState"), "Match cancelled");
    tap("btnClose");

    // Once the two have agreed, the opponent hears of it: before the set-up, and when the board is seconds away.
    for (const bool setUp : {false, true}) {
        SCOPED_TRACE(setUp ? "after the set-up" : "before the set-up");
        beInvited();
        if (setUp) say(specGame, GameSpec::forMatch(7).toStr());
        until("the waiting dialog", [this, setUp] { return seesText(setUp ? "Get ready" : "Looking for"); });
        tap("btnClose");
        hear(quit);
        EXPECT_EQ(session().state(), MPState::lobby);
    }
    wait(40);
    EXPECT_EQ(drive::frameName(), "MultiplayerScreen");
    EXPECT_EQ(drive::dialogName(), std::nullopt);
}

TEST_F(MatchSessionLive, AnOpponentWhoCancelsIsNeverWaitedFor) {
    // Before the set-up there is no match: the dialog says so, and the player can search again.
    beInvited();
    hear(specUser);
    say(quit);
    until("the notice", [this] { return textOf("txtState") == "Match cancelled"; });
    EXPECT_EQ(session().state(), MPState::lobby);
    back();
    waitUntil([] { return !drive::dialogName(); }, "the dialog to close");
    wait(5);
    EXPECT_EQ(drive::frameName(), "MultiplayerScreen");

    // After it, the board opens to a match that ends at once, as one that the opponent has left does.
    beInvited();
    say(specGame, GameSpec::forMatch(7).toStr());
    until("the launch", [this] { return seesText("Get ready"); });
    say(quit);
    until("the result", [] { return drive::dialogName() == "PopupGameResultMulti"; });
    EXPECT_EQ(textOf("txtScoreMid"), "0 – 0");
    EXPECT_EQ(textOf("txtInfoUpper"), "You Win");
}

TEST_F(MatchSessionLive, AnOpponentWhoLeavesMidMatchLeavesAWinWhateverTheScores) {
    // A quit, or the busy answer to a move that an earlier version gives once it has left: the peer is ahead either
    // way, and the match is booked and shown as the player's win.
    for (const ChatCode leaving : {quit, busy}) {
        SCOPED_TRACE(leaving == quit ? "quit" : "busy");
        const LogCapture log;
        beInvited();
        say(specGame, GameSpec::forMatch(7).toStr());
        until("the board", [] { return registry().board->puzzle && registry().board->acceptsTouches(); });
        for (const char* move : {"0|0|1|1|2|0", "0|0|1|1|3|0"}) say(specMove, move);
        until("the peer's words", [] { return registry().board->puzzle->numWordsFound() == 2; });
        findWord();
        hear(specMove);
        const Puzzle& round = *registry().board->puzzle;
        ASSERT_LT(round.scoreLocal(), round.scoreOther());
        const std::string line = PopupGameResultMulti::fmtScore(round.scoreLocal(), round.scoreOther());
        const int points = Prefs::globalLDPoint();
        const std::uint32_t wins = me().stats2.byCurrentLanguage().find(PuzzleMode::multiplayer).numWins;

        say(leaving);
        until("the result", [] { return drive::dialogName() == "PopupGameResultMulti"; });
        EXPECT_FALSE(registry().board->acceptsTouches());
        wait(8);
        EXPECT_EQ(textOf("txtInfoUpper"), "You Win");
        EXPECT_EQ(textOf("txtOpponentLeft"), "Your opponent left the match");
        EXPECT_EQ(textOf("txtScoreMid"), line);
        EXPECT_EQ(textOf("txtCoinsWon"), "+ 100");
        EXPECT_EQ(Prefs::globalLDPoint() - points, 20);
        EXPECT_EQ(me().stats2.byCurrentLanguage().find(PuzzleMode::multiplayer).numWins, wins + 1);
        EXPECT_EQ(log.contains("answered busy during the match"), leaving == busy);
        tap("btnRetry");
        until("the match screen", [] { return drive::frameName() == "MultiplayerScreen" && !drive::dialogName(); });
    }
}

// An opponent whose connection ends mid-match leaves a match that counts for nobody: no counter of the record moves,
// no past game is added, it sounds as neither a win nor a loss, and its result offers nothing to share.
TEST_F(MatchSessionLive, AMatchThatTheOpponentsConnectionCutOffMovesNothing) {
    // The relay reports as gone only a peer that has said it is online.
    peer->client.setOnlineStatus(2);
    beInvited();
    say(specGame, GameSpec::forMatch(7).toStr());
    until("the board", [] { return registry().board->puzzle && registry().board->acceptsTouches(); });
    findWord();
    hear(specMove);

    const auto counters = [] {
        const auto& matches = me().stats2.byCurrentLanguage().find(PuzzleMode::multiplayer);
        const CachedState saved = CachedState::fromJson(Prefs::getStr(Prefs::key_cached_state));
        return std::tuple(me().gameCount(), matches.numPlayed, matches.numWins, me().numCoins(), me().xp(),
                          Prefs::globalLDPoint(), saved.lastPlayed.size());
    };
    const auto before = counters();
    std::vector<std::string> heard;
    const engine::Lifetime owner;
    engine::platform().audio().played.connect(owner, [&heard](const std::string& clip, float volume) {
        if (volume > 0) heard.push_back(clip);
    });

    peer->client.disconnect();
    peer.reset();
    waitUntil([] { return drive::dialogName() == "PopupGameResultMulti"; }, "the result", 30);
    wait(8);
    EXPECT_EQ(textOf("txtInfoUpper"), "Opponent disconnected");
    EXPECT_EQ(counters(), before);
    EXPECT_THAT(heard, testing::Not(testing::Contains("sfxMultiplayerLose")));
    EXPECT_FALSE(see("btnShare"));
    tap("btnClose");
    waitUntil([] { return drive::frameName() == "MultiplayerScreen" && !drive::dialogName(); }, "the match screen");
}

TEST_F(MatchSessionLive, AHostilePeerGainsNothing) {
    session().challangeFriends();
    say(challangeAccepted);
    hear(busy);
    EXPECT_EQ(session().state(), MPState::mmFriend);

    beInvited();
    say(specUser, "<b>Eve</b>|x|../etc|2147483647|2147483647|-1|-1|99999");
    say(specGame, "9|0|0|0|7|0");
    hear(specUser);
    until("her name, as plain text", [this] { return seesText("<b>Eve</b>"); });
    EXPECT_EQ(session().state(), MPState::engaged);

    // The first move is sound, and comes before there is a board to play it on.
    say(specGame, GameSpec::forMatch(7).toStr());
    for (const char* move : {"0|0|1|1|2|0", "99|-5|7|7|2|0", "0|0|0|0|-1|0", "0|0|0|0|500|0"}) say(specMove, move);
    until("the early move", [] { return registry().board->puzzle && registry().board->puzzle->numWordsFound() > 0; });
    for (const char* index : {"12", "-1", "5"}) say(emote, index);
    const Image& bubble = registry().board->find<Image>("other/imgEmote");
    until("the emote", [&] { return bubble.activeSelf(); });
    EXPECT_EQ(bubble.picture(), registry().colors->emotes.at(5));
    EXPECT_EQ(registry().board->puzzle->numWordsFound(), 1);

    const auto stranger = connect("stranger");
    ASSERT_TRUE(stranger->connected());
    for (const ChatCode code : {quit, challange}) stranger->client.sendPrivateMessage(me().id(), encodeChatCode(code));
    until("the stranger's answer", [&] { return stranger->client.service(), !stranger->privates.empty(); });
    EXPECT_TRUE(registry().board->acceptsTouches());

    say(quit);
    until("the result", [] { return drive::dialogName() == "PopupGameResultMulti"; });
}

TEST_F(MatchSessionLive, ClosingTheGameDuringAMatchTellsTheOpponent) {
    beInvited();
    say(specGame, GameSpec::forMatch(7).toStr());
    until("the board", [] { return drive::frameName() == "Board"; });
    driver().quit();
    EXPECT_TRUE(
        peer->until([&] { return !peer->privates.empty() && peer->privates.back().second == encodeChatCode(quit); }));
}

TEST_F(MatchSessionLive, ASecondDeviceRestoresEveryCoinAndPointOfTheLastRoundAndMatch) {
    LiveServices::shared().sql("DELETE FROM \"_User\" WHERE \"fbID\" = '1004'");
    logIn("1004");
    tap("btnHeaderBack");
    openMode(PuzzleMode::multiplayer);
    until("the connection", [] { return session().isReady(); });
    winMatch();
    EXPECT_EQ(textOf("txtInfoUpper"), "You Win");
    const std::uint32_t before = me().numCoins();
    waitUntil([&] { return me().numCoins() > before && !registry().earnCoin().activeSelf(); }, "the coin reward");
    tap("btnRetry");
    tap("btnHeaderBack");
    // The last round's coins and points come without a flight of coins, which would upload the record again.
    startRound(PuzzleMode::classic);
    finishRound();
    waitFor("PopupGameResult");
    ASSERT_FALSE(registry().earnCoin().activeSelf());
    const std::uint32_t coins = me().numCoins();
    const std::uint32_t xp = me().xp();
    const std::uint32_t level = me().level();
    wait(5);

    kill();
    options.platform.dataDir = folder().path("second");
    enterLobby();
    ASSERT_LT(me().numCoins(), coins);
    logIn("1004");
    waitFor("PopupFacebook");
    tap("other/btnSelect");
    tap("btnContinue");
    waitUntil([] { return !drive::dialogName() && !engine::platform().busy(); }, "the switch");
    EXPECT_EQ(me().numCoins(), coins);
    EXPECT_EQ(me().xp(), xp);
    EXPECT_EQ(me().level(), level);
}

using MatchScreensTest = GameTest;

TEST_F(MatchScreensTest, EachPlayerMeetsABotOfTheirOwn) {
    options.platform.settingsFile = LiveServices::shared().settingsFile();
    // The categories' order of the day reseeds the shared random sequence for everyone alike.
    options.platform.remoteOverrides = {{"isSubCategoriesShuffled", "true"}};
    std::set<std::tuple<std::string, int, std::uint32_t>> bots;
    for (const std::int32_t player : {1000, 2000}) {
        options.platform.dataDir = folder().path(std::to_string(player));
        options.platform.tickSeed = player;
        enterLobby();
        openMode(PuzzleMode::classic);
        wait(1);
        back();
        waitFor("newLobby");
        openMode(PuzzleMode::multiplayer);
        const auto relayed = [](const std::function<bool()>& condition) {
            return [condition] {
                std::this_thread::sleep_for(60ms);
                return condition();
            };
        };
        waitUntil(relayed([] { return registry().multiplayer->isReady(); }), "the connection");
        tap("btnChallangeRandom");
        waitUntil([] { return registry().multiplayer->bot != nullptr; }, "the bot", 40);
        const SlimUser& bot = registry().multiplayer->otherPlayer;
        bots.emplace(bot.name(), bot.avatarIdx(), bot.numMultiplayerWins);
    }
    EXPECT_EQ(bots.size(), 2U);
}

TEST_F(MatchScreensTest, WithoutAServiceTheScreenSaysSoAndOffersNoMatch) {
    enterLobby();
    openMode(PuzzleMode::multiplayer);
    wait(3);
    EXPECT_TRUE(seesText("can't be reached"));
    tap("btnDismiss");
    wait(1);
    EXPECT_FALSE(see("btnChallangeRandom").value_or(drive::SeenNode{}).tappable);
    tap("btnHeaderBack");
    waitFor("newLobby");
}

/// How much of its square a picture's drawing spans across and down, each from 0 to 1.
std::pair<double, double> spanOf(const std::string& picture) {
    constexpr int kSide = 64;
    constexpr std::uint8_t kSeen = 64;
    const engine::Picture* found = engine::scene().assets().picture(picture);
    if (!found) return {0, 0};
    const engine::Bitmap drawn = found->bitmap({kSide, kSide});
    int left = drawn.width, right = -1, top = drawn.height, bottom = -1;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            if (drawn.at(x, y)[engine::Bitmap::kChannels - 1] < kSeen) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return {std::max(0, right - left + 1) / static_cast<double>(drawn.width),
            std::max(0, bottom - top + 1) / static_cast<double>(drawn.height)};
}

// Every outcome's picture stands in the same disc, so each must fill it as the trophy does: a narrow one looks lost
// in it.
TEST_F(MatchScreensTest, EveryOutcomePictureFillsItsDiscLikeTheOthers) {
    constexpr double kLeastSpan = 0.7;
    enterLobby();
    const Node& dialog = registry().popup->popupGameResultMulti().node();
    for (const char* outcome : {"won", "lost", "tie", "cutOff"}) {
        const std::string picture(dialog.data(outcome));
        SCOPED_TRACE(outcome + (" " + picture));
        const auto [across, down] = spanOf(picture);
        EXPECT_GE(across, kLeastSpan);
        EXPECT_GE(down, kLeastSpan);
    }
}

TEST_F(MatchScreensTest, TheScoresDecideTheOutcomeAndItsRewards) {
    struct Case {
        int local, other;
        const char *title, *line;
        int coins, points;
    };
    enterLobby();
    const Puzzle puzzle(Difficulty::medium, MonoBehave::main().i18n->now->mixSubCat,
                        *registry().logic->puzzleSpecByMode(PuzzleMode::multiplayer), 1);
    for (const Case& each : {Case{41, 7, "You Win", "41 – 7", 100, 20}, Case{1, 1, "It's a Tie!", "1 – 1", 50, 5},
                             Case{0, 120, "You Lose", "0 – 120", 0, 0}}) {
        SCOPED_TRACE(each.title);
        const std::uint32_t coins = me().numCoins();
        const int allTime = Prefs::globalLDPoint();
        const int monthly = Prefs::globalLanguagePoint();
        registry().popup->popupGameResultMulti().load(puzzle, each.local, each.other, me(), {}, 0, 0);
        wait(8);
        EXPECT_EQ(textOf("txtInfoUpper"), each.title);
        EXPECT_EQ(textOf("txtScoreMid"), each.line);
        EXPECT_FALSE(see("txtOpponentLeft"));
        EXPECT_EQ(static_cast<int>(me().numCoins() - coins), each.coins);
        EXPECT_EQ(Prefs::globalLDPoint() - allTime, each.points);
        EXPECT_EQ(Prefs::globalLanguagePoint() - monthly, each.points);
        EXPECT_THAT(overflowing(), testing::IsEmpty());
    }
}

}  // namespace
