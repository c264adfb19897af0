// Separate game processes meet through the real backend and relay, in real time: on one machine, and on two.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/DBParse.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "engine/base/Unicode.h"
#include "engine/platform/Content.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "multiplayer/Multiplayer.h"
#include "relay/Ticket.h"
#include "services/social/FacebookUtil.h"
#include "support/GameProcess.h"
#include "support/LiveServices.h"
#include "support/LossyProxy.h"
#include "support/Machines.h"
#include "support/Player.h"
#include "support/RelayAttacks.h"

using engine::Json;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

class TwoPlayersLive : public testing::Test {
protected:
    TwoPlayersLive() : TwoPlayersLive(false) {}
    /// On two machines the services and the tablets are on the host, which the phones reach over the link.
    explicit TwoPlayersLive(bool onTwoMachines) {
        if (onTwoMachines) {
            if (!Machines::possible()) return;
            machines.emplace();
            services.emplace(std::vector<std::string>{"--public", Machines::kHostAddress, "--public-test-accounts"},
                             machines->onHost(), LiveServices::Today::machine);
        } else {
            services.emplace(std::vector<std::string>{}, std::vector<std::string>{}, LiveServices::Today::machine);
        }
        settingsFile = services->settingsFile();
    }

    /// Starts the game of a player who is past the onboarding and, with an `account`, logged in to the social network.
    GameProcess& join(const std::string& device, const std::string& language = "English",
                      const std::string& account = {}, std::vector<std::string> options = {}) {
        Player& owner = install(language);
        if (!account.empty()) logIn(owner, account);
        owner.kill();
        options.insert(options.begin(),
                       {"--data", owner.options.platform.dataDir, "--settings", settingsFile, "--device", device});
        const bool onHost = machines && device == "tablet";
        games_.push_back(&processes_.emplace_back(options, GameProcess::Pace::realtime,
                                                  onHost ? machines->onHost() : std::vector<std::string>{}));
        return *games_.back();
    }

    /// The player's other device, linked to `account`, has left its record in the cloud and is put away.
    void savedOnAnotherDevice(const std::string& account) {
        Player& owner = install("English");
        logIn(owner, account);
        Main& game = MonoBehave::main();
        bool saved = false;
        game.db->setPrefs(game, game.me->toPrefs(), [&](bool pass) { saved = pass; });
        owner.waitUntil([&] { return saved; }, "the cloud save");
        owner.kill();
    }

    void until(const std::string& what, const std::function<bool()>& condition) {
        for (double waited = 0; !condition(); waited += kStep) {
            if (waited > kPatience) throw std::runtime_error("waited in vain for " + what);
            GameProcess::wait(games_, kStep);
        }
    }
    void tap(GameProcess& game, const std::string& name, const std::string& within = {}) {
        until(name, [&] { return game.tryTap(name, within); });
    }
    void untilText(GameProcess& game, const std::string& text) {
        until(text, [&] { return game.seesText(text); });
    }
    void untilTop(GameProcess& game, const std::string& className) {
        until(className, [&] { return game.top() == className; });
    }
    void openMultiplayer() {
        for (GameProcess* game : games_) tap(*game, "Games_Baseline");
        for (GameProcess* game : games_) tap(*game, "multiplayer", "gameTypes");
    }
    /// Both open the multiplayer screen and look for a random opponent.
    void searchAtRandom(GameProcess& phone, GameProcess& tablet) {
        openMultiplayer();
        tap(phone, "btnChallangeRandom");
        tap(tablet, "btnChallangeRandom");
    }
    /// Both search, and meet each other on the same board.
    void meetAtRandom(GameProcess& phone, GameProcess& tablet) {
        searchAtRandom(phone, tablet);
        until("both boards", [&] { return phone.isPlaying() && tablet.isPlaying(); });
    }

    /// Links the social `account` through the network's login page, from the multiplayer screen's button, and waits
    /// for its `firstName` there, if one is given.
    void logInOnScreen(GameProcess& game, const std::string& account, const std::string& firstName) {
        tap(game, "btnSocial", "conAvatar");
        Json pages;
        until("the login page", [&] { return !(pages = game.run({{"do", "pages"}})["pages"]).empty(); });
        LiveServices::pickSocialAccount(pages.back(), account);
        if (!firstName.empty()) untilText(game, firstName);
    }

    /// A phone and a tablet search, trade emotes and find every word between them.
    void playRandomMatch();
    void expectFriendsFindEachOther(GameProcess& ada, GameProcess& ben);
    void expectCutOff(GameProcess& game, const std::string& why, std::uint32_t roundsBefore);
    /// More than the least time in which the backend believes that a daily's words were found.
    static constexpr double kDailyFindingSeconds = 15;
    /// Lets the same time pass in every game.
    void pause(double seconds) { GameProcess::wait(games_, seconds); }
    /// Ends the game's process at once, as a crash or a flat battery would.
    void kill(GameProcess& game) {
        game.kill();
        std::erase(games_, &game);
    }
    /// Settings whose relay is reached through `proxy`.
    void throughProxy(const LossyProxy& proxy) {
        Json settings = Json::parse(std::ifstream(settingsFile));
        settings["chatAddress"] = proxy.address();
        settingsFile = proxyFolder_.write("settings.json", settings.dump());
    }
    std::uint16_t relayPort() const {
        const std::string relay = services->setting("chatAddress");
        return static_cast<std::uint16_t>(std::stoi(relay.substr(relay.find(':') + 1)));
    }

    std::optional<Machines> machines;
    std::optional<LiveServices> services;
    std::string settingsFile;
    /// Runs before each player's first start.
    std::function<void()> prepare;

private:
    static constexpr double kStep = 0.1;
    static constexpr double kPatience = 30;

    Player& install(const std::string& language) {
        Player& owner = owners_.emplace_back();
        owner.options.platform.settingsFile = settingsFile;
        owner.options.platform.systemLanguage = language;
        owner.options.platform.tickSeed = static_cast<int>(owners_.size());
        owner.enterLobby(prepare);
        owner.waitUntil([] { return MonoBehave::main().db->isLoggedIn(); }, "the backend");
        return owner;
    }

    static void logIn(Player& owner, const std::string& account) {
        bool loggedIn = false;
        MonoBehave::main().fu->loginFetchName(MonoBehave::main(), [&](bool success) { loggedIn = success; });
        LiveServices::pickSocialAccount(account);
        owner.waitUntil([&] { return loggedIn && !engine::platform().busy(); }, "the social login");
    }

    TempDir proxyFolder_;
    std::deque<Player> owners_;
    std::deque<GameProcess> processes_;
    std::vector<GameProcess*> games_;
};

std::vector<std::string> wordsOf(GameProcess& game, bool found) {
    std::vector<std::string> words;
    const Json round = game.round();
    for (const Json& word : round["words"]) {
        if (word["found"] == found) words.push_back(word["word"]);
    }
    std::ranges::sort(words);
    return words;
}

void findWord(GameProcess& game, const std::string& wanted) {
    const Json words = game.round()["words"];
    const auto word = std::ranges::find_if(words, [&](const Json& each) { return each["word"] == wanted; });
    game.trace(static_cast<int>(word - words.begin()));
}

/// Both games claim the word before either can read of the other's claim. A trace finds its word as the finger moves,
/// and a game reads its messages in a frame's update, after that frame's touches: so the tablet, which has pressed
/// before the phone claims, claims in the very frame in which it could first read of the phone's claim.
void claimAtOnce(GameProcess& phone, GameProcess& tablet, const std::string& wanted) {
    const Json words = tablet.round()["words"];
    const Json path = std::ranges::find_if(words, [&](const Json& each) { return each["word"] == wanted; })->at("path");
    tablet.run({{"do", "press"}, {"at", path.front()}});
    findWord(phone, wanted);
    tablet.run({{"do", "move"}, {"at", path.back()}});
    tablet.run({{"do", "release"}, {"at", path.back()}});
}

int scoreOf(GameProcess& game, const std::string& slot) {
    return std::stoi(game.texts("BoardMultiplayer/" + slot).back());
}

void TwoPlayersLive::playRandomMatch() {
    GameProcess& phone = join("phone");
    GameProcess& tablet = join("tablet");
    meetAtRandom(phone, tablet);

    ASSERT_EQ(phone.round()["cells"], tablet.round()["cells"]);
    EXPECT_EQ(wordsOf(phone, false), wordsOf(tablet, false));
    // Either list may scroll, so each shows its first words, in whole lines; as far as both go they agree, bonuses
    // and all.
    std::vector<std::string> listed = phone.texts("scrollWordsAny");
    std::vector<std::string> header = tablet.texts("scrollWordList/");
    EXPECT_THAT(listed, testing::Contains(testing::HasSubstr(" +")));
    const std::size_t shown = std::min(listed.size(), header.size());
    EXPECT_GE(shown, 10U);
    listed.resize(shown);
    header.resize(shown);
    EXPECT_THAT(header, UnorderedElementsAreArray(listed));
    EXPECT_EQ(phone.texts("BoardMultiplayer/other"), tablet.texts("BoardMultiplayer/local"));

    tap(phone, "btnEmote");
    tap(phone, "emote3");
    tap(tablet, "local");
    tap(tablet, "emote11");
    until("the emotes", [&] {
        return tablet.log().find("the opponent's emote 3") != std::string::npos &&
               phone.log().find("the opponent's emote 11") != std::string::npos;
    });

    // The phone takes two words for each of the tablet's, without waiting for the other side to hear of them.
    const std::vector<std::string> words = wordsOf(phone, false);
    for (std::size_t i = 1; i < words.size(); ++i) findWord(i % 3 == 0 ? tablet : phone, words[i]);
    until("both sides to agree on the finds", [&] { return wordsOf(phone, true) == wordsOf(tablet, true); });
    // More than the first may be left: a shorter word on the way ends a trace, as EAR does for EARLY.
    for (const std::string& word : wordsOf(phone, false)) findWord(phone, word);

    untilTop(phone, "PopupGameResultMulti");
    untilTop(tablet, "PopupGameResultMulti");
    const int won = scoreOf(phone, "local");
    const int lost = scoreOf(tablet, "local");
    EXPECT_GT(lost, 0);
    untilText(phone, fmt::format("{} – {}", won, lost));
    untilText(tablet, fmt::format("{} – {}", lost, won));
    EXPECT_THAT(phone.texts("txtInfoUpper"), ElementsAre("You Win"));
    EXPECT_THAT(tablet.texts("txtInfoUpper"), ElementsAre("You Lose"));
}

TEST_F(TwoPlayersLive, APhoneAndATabletPlayTheSameGridToMirroredScores) {
    playRandomMatch();
}

// What the opponent found is marked on this board in the frames after its message comes, not in the next second's
// batch: else a word found here a moment later would count for both, and go to the host.
TEST_F(TwoPlayersLive, TheOpponentsFindIsMarkedHereAtOnce) {
    constexpr double kPromptly = 0.3;
    constexpr double kStep = 0.02;
    GameProcess& phone = join("phone");
    GameProcess& tablet = join("tablet");
    meetAtRandom(phone, tablet);
    std::vector<std::string> words = wordsOf(tablet, false);
    words.resize(3);
    for (const std::string& word : words) {
        findWord(tablet, word);
        double waited = 0;
        const auto marked = [&] { return std::ranges::count(wordsOf(phone, true), word) > 0; };
        while (waited < kPromptly && !marked()) {
            pause(kStep);
            waited += kStep;
        }
        EXPECT_LT(waited, kPromptly) << word << " is not yet marked on the phone";
    }
}

TEST_F(TwoPlayersLive, AWordBothClaimAtOnceCountsForOneOfThemOnBothDevices) {
    GameProcess& phone = join("phone");
    GameProcess& tablet = join("tablet");
    meetAtRandom(phone, tablet);

    // A trace ends early on a shorter word at its start, read either way: these words neither end early nor are ended
    // on.
    const std::vector<std::string> words = wordsOf(phone, false);
    const auto starts = [](const std::string& longer, const std::string& shorter) {
        const std::string start = longer.substr(0, shorter.size());
        return shorter.size() < longer.size() &&
               (start == shorter || start == std::string(shorter.rbegin(), shorter.rend()));
    };
    std::vector<std::string> clean;
    for (const std::string& word : words) {
        if (std::ranges::none_of(
                words, [&](const std::string& other) { return starts(word, other) || starts(other, word); })) {
            clean.push_back(word);
        }
    }
    ASSERT_GE(clean.size(), 2U);
    const auto agree = [&](const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(scoreOf(phone, "local"), scoreOf(tablet, "other"));
        EXPECT_EQ(scoreOf(phone, "other"), scoreOf(tablet, "local"));
    };

    const std::string contested = clean.front();
    claimAtOnce(phone, tablet, contested);
    until("both to hear of it", [&] { return wordsOf(phone, true) == wordsOf(tablet, true); });
    pause(2);
    agree("a word in the middle");

    const std::string last = clean.back();
    for (const std::string& word : words) {
        if (word != contested && word != last) findWord(phone, word);
    }
    for (const std::string& word : wordsOf(phone, false)) {
        if (word != last) findWord(phone, word);
    }
    until("every other word on both",
          [&] { return wordsOf(phone, false) == std::vector{last} && wordsOf(tablet, false) == std::vector{last}; });
    claimAtOnce(phone, tablet, last);

    untilTop(phone, "PopupGameResultMulti");
    untilTop(tablet, "PopupGameResultMulti");
    agree("the last word");
    const int phoneScore = scoreOf(phone, "local");
    const int tabletScore = scoreOf(tablet, "local");
    untilText(phone, fmt::format("{} – {}", phoneScore, tabletScore));
    untilText(tablet, fmt::format("{} – {}", tabletScore, phoneScore));
    // Both races took place: the guest's device handed each word over.
    const std::string logs = phone.log() + tablet.log();
    for (const std::string& word : {contested, last}) {
        EXPECT_THAT(logs, testing::HasSubstr(word + " was claimed by both and goes to the host"));
    }
}

TEST_F(TwoPlayersLive, WhoCancelsAsTheBoardIsDueLeavesTheOtherAFinishedMatch) {
    GameProcess& phone = join("phone");
    GameProcess& tablet = join("tablet");
    searchAtRandom(phone, tablet);
    untilText(phone, "Get ready");
    tap(phone, "btnClose");
    untilTop(tablet, "PopupGameResultMulti");
    EXPECT_EQ(phone.top(), "MultiplayerScreen");
    EXPECT_FALSE(phone.isPlaying());
}

TEST_F(TwoPlayersLive, AMatchSurvivesATenthOfThePacketsLost) {
    const LossyProxy proxy(relayPort(), 0.1);
    throughProxy(proxy);
    playRandomMatch();
    EXPECT_GT(proxy.dropped(), 0);
}

/// The player's record, as the game has saved it.
FatUser savedRecord(GameProcess& game) {
    const Json prefs = game.run({{"do", "prefs"}})["prefs"];
    return FatUser::parse(prefs.value(Prefs::key_user, "")).value();
}

/// The matches that the record has booked, played and won.
std::pair<std::uint32_t, std::uint32_t> matchesBooked(GameProcess& game) {
    FatUser me = savedRecord(game);
    const Stats2::Slot& matches = me.stats2.byLanguage("en", false).find(PuzzleMode::multiplayer);
    return {matches.numPlayed, matches.numWins};
}

/// The rounds that the record has counted, of every mode; layout group G's level follows them.
std::uint32_t roundsCounted(GameProcess& game) {
    return savedRecord(game).gameCount();
}

/// A node of that name is on show and takes taps.
bool offers(GameProcess& game, const std::string& name) {
    const Json screen = game.run({{"do", "look"}});
    return std::ranges::any_of(screen["nodes"], [&](const Json& node) {
        return node["tappable"] == true && node["path"].get<std::string>().ends_with('/' + name);
    });
}

/// Both boards have stopped, and both results say why the match ended and that it counts for neither, and show from
/// the first the scores that the board's header had then; it has moved no count of rounds, and offers nothing to share.
void TwoPlayersLive::expectCutOff(GameProcess& game, const std::string& why, std::uint32_t roundsBefore) {
    // The dialog comes up from below, and its score line may be out of sight for a moment.
    std::vector<std::string> line;
    until("the score line", [&] { return !(line = game.texts("txtScoreMid")).empty(); });
    EXPECT_THAT(line, ElementsAre(fmt::format("{} – {}", scoreOf(game, "local"), scoreOf(game, "other"))));
    EXPECT_THAT(game.texts("txtInfoUpper"), ElementsAre(why));
    EXPECT_TRUE(game.seesText("This match does not count"));
    EXPECT_FALSE(game.seesText("Your opponent left the match"));
    EXPECT_THAT(game.texts("txtCoinsWon"), testing::IsEmpty());
    EXPECT_FALSE(game.round()["accepting"].get<bool>());
    EXPECT_EQ(matchesBooked(game), std::pair(0U, 0U));
    EXPECT_EQ(roundsCounted(game), roundsBefore);
    // Until the dialog has come to rest, it takes no taps.
    until("the way back", [&] { return offers(game, "btnClose"); });
    EXPECT_FALSE(offers(game, "btnShare"));
}

// Neither side can know which of its last finds reached the other, so neither books a result; and no board goes on
// taking finds that cannot reach the other.
TEST_F(TwoPlayersLive, ARelayOutageEndsTheMatchOnBothDevicesWithNoResult) {
    LossyProxy proxy(relayPort(), 0);
    throughProxy(proxy);
    GameProcess& phone = join("phone");
    GameProcess& tablet = join("tablet");
    meetAtRandom(phone, tablet);
    findWord(phone, wordsOf(phone, false).front());
    findWord(tablet, wordsOf(tablet, false).back());
    until("both to hear of it", [&] { return wordsOf(phone, true).size() == 2 && wordsOf(tablet, true).size() == 2; });
    const std::uint32_t phoneRounds = roundsCounted(phone);
    const std::uint32_t tabletRounds = roundsCounted(tablet);

    proxy.loss(1);
    untilTop(phone, "PopupGameResultMulti");
    untilTop(tablet, "PopupGameResultMulti");
    proxy.loss(0);
    expectCutOff(phone, "Connection lost", phoneRounds);
    expectCutOff(tablet, "Connection lost", tabletRounds);
    // Both had heard of both finds, so their scores mirror each other.
    EXPECT_EQ(scoreOf(phone, "local"), scoreOf(tablet, "other"));
    EXPECT_EQ(scoreOf(phone, "other"), scoreOf(tablet, "local"));

    // The way back leads to a new connection, and another match can be sought.
    for (GameProcess* game : {&phone, &tablet}) tap(*game, "btnClose");
    untilTop(phone, "MultiplayerScreen");
    tap(phone, "btnChallangeRandom");
    untilText(phone, "Looking for");
}

TEST_F(TwoPlayersLive, AKilledOpponentIsNoticedAndTheMatchEndsWithNoResult) {
    GameProcess& phone = join("phone");
    GameProcess& tablet = join("tablet");
    meetAtRandom(phone, tablet);
    findWord(phone, wordsOf(phone, false).front());
    until("the tablet to hear of it", [&] { return wordsOf(tablet, true).size() == 1; });
    const std::uint32_t rounds = roundsCounted(phone);

    // The relay takes a game that has stopped answering for gone after a few seconds (its own tests hold that limit
    // to the moment), so the survivor hears of it well within the ten seconds that a player may be kept waiting.
    kill(tablet);
    const auto killedAt = std::chrono::steady_clock::now();
    untilTop(phone, "PopupGameResultMulti");
    const std::chrono::duration<double> noticedAfter = std::chrono::steady_clock::now() - killedAt;
    EXPECT_LT(noticedAfter.count(), 10);
    expectCutOff(phone, "Opponent disconnected", rounds);
}

TEST_F(TwoPlayersLive, AMatchPlaysToTheSameResultOnBothSidesWhileTheRelayIsAttacked) {
    const engine::Content folder(std::filesystem::path(settingsFile).parent_path());
    const std::string secret = engine::unicode::trim(folder.read("relay.secret").value_or(""));
    const RelayTarget relay{relayPort(), [secret](const std::string& id) {
                                return relay::signTicket(secret, id, std::time(nullptr) + relay::kMaxTicketSeconds / 2);
                            }};
    // All at once, for longer than the match can take.
    constexpr double kSeconds = 300;
    std::vector<std::unique_ptr<RelayAttack>> attacks;
    attacks.push_back(RelayAttack::halfOpen(relay, 520, 8, kSeconds));
    attacks.push_back(RelayAttack::tarpit(relay, kSeconds));
    attacks.push_back(RelayAttack::provokers(relay, 3, kSeconds));
    attacks.push_back(RelayAttack::reconnectors(relay, 300, kSeconds));
    attacks.push_back(RelayAttack::recordFlood(relay, 60, kSeconds));
    playRandomMatch();
}

/// The player record that the backend holds for the social account.
FatUser cloudCopy(const LiveServices& services, const std::string& account) {
    const std::string url = services.sql("SELECT prefs FROM \"_User\" WHERE \"fbID\" = '" + account + "'");
    const engine::HttpResponse reply = engine::Http::sendBlocking({.url = url});
    return FatUser::parse(reply.body).value();
}

/// Finds words until the board takes no more.
void playOut(GameProcess& game) {
    for (std::vector<std::string> left = wordsOf(game, false); game.round()["accepting"] == true && !left.empty();
         left = wordsOf(game, false)) {
        findWord(game, left.front());
    }
}

// What the cloud holds after a round is what the device holds, and a second device of the other kind is offered all
// of it, though each kind keeps statistics of its own.
TEST_F(TwoPlayersLive, TheCloudCopyAfterTwoBotMatchesIsCurrentAndASecondDeviceIsOfferedAllOfIt) {
    GameProcess& phone = join("phone", "English", "1004");
    openMultiplayer();
    for (int match = 0; match < 2; ++match) {
        tap(phone, "btnChallangeRandom");
        pause(Multiplayer::botSpawnsInSeconds);
        until("the board", [&] { return phone.isPlaying(); });
        playOut(phone);
        untilTop(phone, "PopupGameResultMulti");
        tap(phone, "btnClose");
        untilTop(phone, "MultiplayerScreen");
    }
    const auto [played, won] = matchesBooked(phone);
    EXPECT_EQ(played, 2U);
    pause(2);
    const FatUser online = cloudCopy(*services, "1004");
    EXPECT_EQ(online.numMultiplayerPlayed, played);
    EXPECT_EQ(online.numMultiplayerWins, won);
    Stats2 stats = online.stats2;
    const std::uint32_t words = stats.byLanguage("en", false).numWordsFound;
    EXPECT_GT(words, 0U);

    GameProcess& tablet = join("tablet", "English", "1004");
    until("the two accounts' figures", [&] { return tablet.texts("txtWords").size() == 2; });
    // The device's column, then the online one.
    EXPECT_THAT(tablet.texts("txtWords"), ElementsAre("0", std::to_string(words)));
}

/// Each solves today's classic daily, from the multiplayer screen, and opens the friends' ranking: it lists both, once
/// each, and the player's own row once below.
void TwoPlayersLive::expectFriendsFindEachOther(GameProcess& ada, GameProcess& ben) {
    for (GameProcess* game : {&ada, &ben}) {
        tap(*game, "btnHeaderBack");
        tap(*game, "Home_Baseline");
        tap(*game, "btnDaily");
    }
    until("both dailies", [&] { return ada.isPlaying() && ben.isPlaying(); });
    // The backend refuses a daily time in which nobody finds the day's words.
    pause(kDailyFindingSeconds);
    for (GameProcess* game : {&ada, &ben}) {
        playOut(*game);
        untilTop(*game, "PopupGameResultDaily");
    }
    for (GameProcess* game : {&ada, &ben}) {
        tap(*game, "btnLowerL");
        untilText(*game, "All (2)");
        tap(*game, "btnFriends");
        pause(1);
        EXPECT_THAT(game->texts("ladderScroll/content/row/txtPosition"), ElementsAre("1.", "2."));
        // A list row shows the player's own name whole, and others' shortened.
        EXPECT_THAT(game->texts("ladderScroll/content/row/column/txtName"),
                    testing::UnorderedElementsAre(game == &ada ? "Ada Marsh" : "Ben Okafor",
                                                  game == &ada ? "Ben O." : "Ada M."));
        EXPECT_THAT(game->texts("userSelf/column/txtPlayerName"),
                    ElementsAre(game == &ada ? "Ada Marsh" : "Ben Okafor"));
    }
}

// Each links its account through the network's login in the running game, and solves the daily right after.
TEST_F(TwoPlayersLive, FriendsWhoSolvedTodaysDailyFindEachOtherOnceInTheFriendsTab) {
    GameProcess& ada = join("phone");
    GameProcess& ben = join("tablet");
    openMultiplayer();
    logInOnScreen(ada, "1001", "Ada");
    logInOnScreen(ben, "1002", "Ben");
    expectFriendsFindEachOther(ada, ben);
}

// The social account has a record in the cloud from another device, and the player keeps this device's account: its
// daily right after is filed under the social id all the same.
TEST_F(TwoPlayersLive, AFriendWhoKeptThisDevicesAccountAtTheFirstLinkIsFoundInTheFriendsTab) {
    savedOnAnotherDevice("1001");
    GameProcess& ada = join("phone");
    GameProcess& ben = join("tablet");
    openMultiplayer();
    logInOnScreen(ada, "1001", {});
    untilTop(ada, "PopupFacebook");
    tap(ada, "btnSelect", "local");
    tap(ada, "btnContinue");
    untilTop(ada, "MultiplayerScreen");
    logInOnScreen(ben, "1002", "Ben");
    expectFriendsFindEachOther(ada, ben);
}

// A login on the multiplayer screen gives the player a new chat id there and then, and the next search goes out under
// it.
TEST_F(TwoPlayersLive, ASearchRightAfterASocialLoginOnTheMultiplayerScreenMeetsTheOther) {
    GameProcess& ada = join("phone");
    GameProcess& ben = join("tablet");
    openMultiplayer();
    logInOnScreen(ada, "1001", "Ada");
    // The button waits for the new connection.
    tap(ada, "btnChallangeRandom");
    tap(ben, "btnChallangeRandom");
    until("both boards", [&] { return ada.isPlaying() && ben.isPlaying(); });
    EXPECT_EQ(ada.round()["cells"], ben.round()["cells"]);
    EXPECT_THAT(ben.texts("BoardMultiplayer/other"), testing::Contains("Ada M."));
}

TEST_F(TwoPlayersLive, FriendsRefuseDeclineAcceptAndQuitUntilTheRelayStops) {
    GameProcess& ada = join("phone", "English", "1001");
    GameProcess& ben = join("tablet", "English", "1002");
    join("phone", "German", "1003");
    openMultiplayer();

    tap(ada, "btnChallangeFriend");
    tap(ada, "btnChallange", "/1003/");
    untilText(ada, "Plays in another language");

    tap(ada, "btnChallange", "/1002/");
    untilText(ben, "Challenged by\nAda Marsh");
    EXPECT_THAT(ben.texts("txtInviteCount"), ElementsAre("1"));
    tap(ben, "btnChallangeFriend");
    tap(ben, "btnDecline", "/1001/");
    EXPECT_THAT(ben.texts("txtInviteCount"), testing::IsEmpty());
    untilText(ada, "Challenge declined!");

    tap(ada, "btnClose");
    tap(ada, "btnChallangeFriend");
    tap(ada, "btnChallange", "/1002/");
    tap(ben, "btnAccept", "/1001/");
    until("both boards", [&] { return ada.isPlaying() && ben.isPlaying(); });
    EXPECT_EQ(ada.round()["cells"], ben.round()["cells"]);
    EXPECT_THAT(ben.texts("BoardMultiplayer/other"), testing::Contains("Ada M."));

    ben.trace(0);
    tap(ada, "btnMenu");
    tap(ada, "btnMainMenu");
    tap(ada, "btnYes");
    untilTop(ben, "PopupGameResultMulti");
    EXPECT_THAT(ben.texts("txtInfoUpper"), ElementsAre("You Win"));

    // Ada's connection is the one kept from before the match, and she is searching when it goes.
    tap(ada, "btnChallangeRandom");
    services.reset();
    untilText(ada, "No connection");
    tap(ada, "btnDismiss");
    untilTop(ada, "newLobby");
}

/// The friend's machine plays against the host's through `scripts/serve --public`, over the link and nothing else.
class TwoMachinesLive : public TwoPlayersLive {
protected:
    TwoMachinesLive() : TwoPlayersLive(true) {
        // Past the levels that would bring a level-up between a daily round and its result.
        prepare = [] { MonoBehave::main().me->level(90); };
    }
    void SetUp() override {
        if (!machines) GTEST_SKIP() << "two machines need network namespaces, which only root can make";
    }

    /// Finds every word of the round that is on, until its result shows.
    void finishRound(GameProcess& game, const std::string& result) {
        until(result, [&] {
            if (game.top() == result) return true;
            if (!game.isPlaying()) return false;
            if (const std::vector<std::string> left = wordsOf(game, false); !left.empty()) findWord(game, left.front());
            return false;
        });
    }
};

TEST_F(TwoMachinesLive, APhoneAndATabletPlayTheSameGridToMirroredScores) {
    EXPECT_THAT(services->setting("prefixRoot"),
                testing::StartsWith(fmt::format("https://{}:", Machines::kHostAddress)));
    EXPECT_THAT(services->setting("chatAddress"), testing::StartsWith(fmt::format("{}:", Machines::kHostAddress)));
    playRandomMatch();
}

TEST_F(TwoMachinesLive, FriendsRankEachOthersDaily) {
    const std::vector<std::string> withDailyButton = {"--remote", "UILayoutTestv1=Baseline"};
    GameProcess& ada = join("phone", "English", "1001", withDailyButton);
    GameProcess& ben = join("tablet", "English", "1002", withDailyButton);

    for (GameProcess* game : {&ada, &ben}) tap(*game, "btnDaily");
    // The backend refuses a daily time in which nobody finds the day's words.
    GameProcess::wait({&ada, &ben}, kDailyFindingSeconds);
    finishRound(ada, "PopupGameResultDaily");
    finishRound(ben, "PopupGameResultDaily");
    tap(ada, "btnLowerL");
    untilTop(ada, "Leaderboard");
    // The other's row may come with a later answer, under a short name.
    until("both in the ranking", [&] { return ada.texts("txtName").size() == 2; });
    EXPECT_THAT(ada.texts("txtName"), ElementsAre("Ada Marsh", "Ben O."));
}

TEST_F(TwoMachinesLive, FriendsPlayAChallenge) {
    GameProcess& ada = join("phone", "English", "1001");
    GameProcess& ben = join("tablet", "English", "1002");
    openMultiplayer();
    tap(ada, "btnChallangeFriend");
    tap(ada, "btnChallange", "/1002/");
    untilText(ben, "Challenged by\nAda Marsh");
    tap(ben, "btnChallangeFriend");
    tap(ben, "btnAccept", "/1001/");
    until("both boards", [&] { return ada.isPlaying() && ben.isPlaying(); });
    EXPECT_EQ(ada.round()["cells"], ben.round()["cells"]);
    ben.trace(0);
    finishRound(ada, "PopupGameResultMulti");
    untilTop(ben, "PopupGameResultMulti");
    EXPECT_THAT(ada.texts("txtInfoUpper"), ElementsAre("You Win"));
    EXPECT_THAT(ben.texts("txtInfoUpper"), ElementsAre("You Lose"));
}

// What is safe only on the host itself stays there, whatever a request from the friend's machine claims.
TEST_F(TwoMachinesLive, TheMasterKeyServesNoOtherMachine) {
    engine::Http::trustOnly(services->setting("serverCertificate"));
    const auto configure = [&](std::vector<std::pair<std::string, std::string>> extra) {
        engine::HttpRequest request{.method = "PUT", .url = services->setting("prefixRoot") + "config"};
        request.headers = {{"X-Parse-Application-Id", services->setting("parseAppId")},
                           {"X-Parse-Master-Key", services->key("masterKey")},
                           {"Content-Type", "application/json"}};
        request.headers.insert(request.headers.end(), extra.begin(), extra.end());
        request.body = R"({"params": {"hint_cost_android": "1"}})";
        return engine::Http::sendBlocking(request);
    };
    for (const auto& claim : {std::vector<std::pair<std::string, std::string>>{},
                              {{"X-Forwarded-For", "127.0.0.1"}},
                              {{"X-Real-IP", "127.0.0.1"}}}) {
        const engine::HttpResponse reply = configure(claim);
        EXPECT_TRUE(reply.received()) << reply.error;
        EXPECT_FALSE(reply.ok()) << reply.body;
    }
    engine::Http::trustOnly({});
}

}  // namespace
