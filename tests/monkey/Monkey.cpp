#include "monkey/Monkey.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "backend/legacy/GiderosDataParser.h"
#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/widgets/BusyIndicator.h"
#include "drive/RoundCommand.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Disk.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "multiplayer/Multiplayer.h"
#include "puzzle/Puzzle.h"
#include "support/Player.h"

namespace {

// In moves.
constexpr int kLifeOfAnInstallation = 1250;
constexpr int kLongestOuting = 120;
constexpr int kLongestWayHome = 400;
constexpr std::size_t kJournalLength = 40;

/// Game seconds.
constexpr float kLongestEndOfMatch = 5;
/// Real seconds: more than the search lasts before the bot plays, and the handshake and the launch after it.
constexpr double kLongestSearch = 60;
/// Ten seconds.
constexpr int kFramesToConnect = 600;

/// Two that share a server meet in the matchmaking channel of this language.
constexpr const char* kPairsLanguage = "en";

constexpr int kMostRoundsPlayed = 400;
constexpr int kMostCoins = 3000;

constexpr std::array kRemoteFlags{"hint_system_android",
                                  "global_button",
                                  "timer_stop",
                                  "remoteBoardSize",
                                  "remoteNewList",
                                  "remoteFindWord",
                                  "isSubCategoriesShuffled",
                                  "isSubCategoryCustomLayoutEnabled"};

/// Templates are named after their classes, so the first step in capitals names the screen that holds a node.
std::string screenOf(const std::string& path) {
    for (std::size_t slash = 0; (slash = path.find('/', slash + 1)) != std::string::npos;) {
        if (std::isupper(path[slash + 1])) return path.substr(slash + 1, path.find('/', slash + 1) - slash - 1);
    }
    return {};
}

std::string listed(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [name, count] : counts) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, count);
    return text;
}

}  // namespace

Monkey::Monkey(Options options) : options_(std::move(options)), random_(options_.seed) {}

Monkey::~Monkey() = default;

std::optional<std::string> Monkey::run() {
    try {
        install();
        while (made_ < options_.moves || goingHome_) step();
        return std::nullopt;
    } catch (const std::exception& fault) {
        if (!options_.screenshotFile.empty() && player_->running()) player_->driver().shot(options_.screenshotFile);
        return fault.what();
    }
}

/// Starts afresh as a newcomer, a player of the earlier version or a veteran, under another remote configuration.
void Monkey::install() {
    player_.reset();
    player_ = std::make_unique<Player>();
    installedAt_ = made_;
    engine::PlatformOptions& platform = player_->options.platform;
    platform.deviceClass = options_.tablet ? engine::DeviceClass::Tablet : engine::DeviceClass::Phone;
    platform.settingsFile = options_.settingsFile;
    platform.notch = chance(0.3);
    platform.remoteOverrides = {{"UILayoutTestv1", options_.layoutGroup},
                                {"MosaicSpinGroup", chance(0.5) ? "Baseline" : "GroupA"}};
    for (const char* flag : kRemoteFlags) {
        if (chance(0.5)) platform.remoteOverrides.emplace_back(flag, chance(0.7) ? "true" : "false");
    }

    const bool veteran = chance(0.6);
    if (!veteran && chance(0.4)) {
        const auto oldFile = engine::disk::read(sourceRoot() + "/tests/fuzz/seeds/old-settings/played");
        player_->folder().write(std::string("data/") + GiderosDataParser::GIDEROS_DATA_PATH, oldFile.value());
    }
    note(veteran ? "install as a veteran" : "install");
    launch();
    if (veteran) prepareVeteran();
    gameCount_ = MonoBehave::main().me->gameCount();
    language_ = Ext::languageCode();
}

void Monkey::launch() {
    player_->options.platform.tickSeed = static_cast<std::int32_t>(random_());
    player_->launch();
    // Players do not have the developer's panel.
    MonoBehave::hierarchy().btnControlPanel.node().setActive(false);
    pagesSeen_ = 0;
    ++events_["launches"];
}

void Monkey::prepareVeteran() {
    FatUser& me = *MonoBehave::main().me;
    me.introShown(true);
    me.isClassicTutorialCompleted(true);
    me.gameCount(static_cast<std::uint32_t>(below(kMostRoundsPlayed)));
    me.numCoins(static_cast<std::uint32_t>(below(kMostCoins)));
    for (const PuzzleMode mode : kPuzzleModes) {
        if (chance(0.5)) continue;
        me.stats2.byCurrentLanguage().find(mode).numPlayed = static_cast<std::uint32_t>(below(kMostRoundsPlayed));
        Prefs::tutorialComplete(nameOf(mode));
    }
}

void Monkey::step() {
    const nlohmann::ordered_json round = drive::roundCommand();
    const bool onBoard = !round.is_null() && round["accepting"] == true;
    if (onBoard) ++reached_["(" + round["mode"].get<std::string>() + ")"];
    std::vector<double> weights;
    for (const Move& move : moves()) {
        weights.push_back(goingHome_ ? move.goingHome : onBoard ? move.onBoard : move.inMenus);
    }
    ++made_;
    // Two that play on one server look for each other more often than a player would, or their searches seldom meet.
    if (paired() && chance(0.5) && lookForTheOther()) {
        waitInSearch();
    } else {
        (this->*moves()[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)].make)();
    }
    // Some moves follow at once, in the middle of whatever the last one set going.
    if (chance(0.8)) pass(between(0.1, 0.9));
    answerLoginPage();

    if (const auto errors = player_->driver().takeErrors(); !errors.empty()) {
        // Until it hid itself, nothing could be tapped.
        if (errors.front().find(BusyIndicator::overdueReport) != std::string::npos) {
            throw std::runtime_error("there is no way out of " + screen_ + ": " + errors.front());
        }
        throw std::runtime_error("logged: " + errors.front());
    }
    if (player_->driver().quitRequested()) {
        note("the game has asked to end");
        player_->driver().quit();
        launch();
    }
    observe();
    checkWayHome();
    checkOpponent();
    if (paired()) {
        bookMatch();
        waitInSearch();
    }
}

/// On the match screen, once it is connected, a search; elsewhere, now and then the way there. Each language has a
/// channel of its own, so the two search in English, and change back to it from the lobby first.
bool Monkey::lookForTheOther() {
    if (screen_ != "MultiplayerScreen") {
        if (Ext::languageCode() == kPairsLanguage) return chance(0.3) && tapNamed("multiplayer");
        if (!inLobby()) return false;
        switchLanguage(kPairsLanguage);
        return true;
    }
    if (Ext::languageCode() != kPairsLanguage) return false;
    for (int frame = 0; frame < kFramesToConnect && !MonoBehave::hierarchy().multiplayer->isReady(); ++frame) {
        pass(drive::Driver::kFrameSeconds);
        std::this_thread::sleep_for(std::chrono::duration<double>(drive::Driver::kFrameSeconds));
    }
    // Each lists only candidates whose records are recent by its own clock, and this clock runs ahead of the wall's
    // and sleeps for days. The search's record, and the time of its first invitation, are to be on the wall's clock.
    using std::chrono::system_clock;
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch());
    engine::platform().clock().setDate(engine::DateTime::fromEpochMilliseconds(sinceEpoch.count()));
    if (!tapNamed("btnChallangeRandom")) return false;
    note("look for the other");
    return true;
}

/// Searches in real time, so that the other's search, in another process, can overlap it; and once the two have met,
/// waits for the match's board, since a tap meanwhile would most likely cancel the match.
void Monkey::waitInSearch() {
    const Multiplayer& session = *MonoBehave::hierarchy().multiplayer;
    const auto arranging = [&] {
        const bool boardUp = MonoBehave::hierarchy().board->isFrameTop();
        return session.state() == MPState::mmRandom || session.state() == MPState::engaged ||
               (session.state() == MPState::playing && !session.bot && !boardUp);
    };
    // The tap that started the search may have run the frames in which an invitation came.
    if (!arranging()) return;
    note("wait in the search");
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLongestSearch);
    while (arranging() && std::chrono::steady_clock::now() < end && !player_->driver().quitRequested()) {
        const auto frameEnd =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(drive::Driver::kFrameSeconds);
        engine::scene().runFrame(drive::Driver::kFrameSeconds);
        std::this_thread::sleep_until(frameEnd);
    }
    const bool person = (session.state() == MPState::engaged || session.state() == MPState::playing) && !session.bot;
    ++events_[person ? "searches that met a person" : "searches that met the bot"];
    personMatch_ = person || personMatch_;
}

/// Each side writes down how the match ended for it, once its result shows.
void Monkey::bookMatch() {
    if (!personMatch_ || screen_ != "PopupGameResultMulti") return;
    const Puzzle* round = MonoBehave::hierarchy().board->puzzle.get();
    if (!round || !round->isMultiplayer() || std::exchange(bookedMatch_, round) == round) return;
    personMatch_ = false;
    const int local = round->scoreLocal();
    const int other = round->scoreOther();
    const char* outcome = round->cutOff()                          ? "none"
                          : round->opponentQuit() || local > other ? "win"
                          : local < other                          ? "loss"
                                                                   : "tie";
    const Multiplayer& session = *MonoBehave::hierarchy().multiplayer;
    std::ofstream(options_.ledgerFile, std::ios::app)
        << fmt::format("{} {} {} {} {} {}\n", round->puzzleGenSeed, MonoBehave::main().me->photonAuthId(),
                       session.opponentId(), local, other, outcome);
    ++events_["matches with a person"];
    compareMatches();
}

/// Two accounts of one match agree on the scores and on who won, unless one of them has no result.
void Monkey::compareMatches() const {
    struct Account {
        std::string line;
        std::string me;
        std::string other;
        int local = 0;
        int opponent = 0;
        std::string outcome;
    };
    std::map<std::string, std::vector<Account>> matches;
    std::ifstream ledger(options_.ledgerFile);
    for (std::string line; std::getline(ledger, line);) {
        std::istringstream fields(line);
        std::string seed;
        Account account{.line = line};
        if (!(fields >> seed >> account.me >> account.other >> account.local >> account.opponent >> account.outcome)) {
            continue;
        }
        matches[seed + ' ' + std::min(account.me, account.other) + ' ' + std::max(account.me, account.other)].push_back(
            account);
    }
    const std::map<std::string, std::string> mirrored{{"win", "loss"}, {"loss", "win"}, {"tie", "tie"}};
    for (const auto& [match, accounts] : matches) {
        if (accounts.size() != 2 || accounts[0].me == accounts[1].me) continue;
        const Account& one = accounts[0];
        const Account& two = accounts[1];
        if (one.outcome == "none" || two.outcome == "none") continue;
        if (one.local != two.opponent || one.opponent != two.local || mirrored.at(one.outcome) != two.outcome) {
            throw std::runtime_error("the two sides of a match disagree: " + one.line + " | " + two.line);
        }
    }
}

/// A match's board that takes moves must have someone on the other side, but for the moment that its end takes.
void Monkey::checkOpponent() {
    const Board& board = *MonoBehave::hierarchy().board;
    const bool alone = board.isFrameTop() && board.acceptsTouches() && board.puzzle && board.puzzle->isMultiplayer() &&
                       !MonoBehave::hierarchy().multiplayer->hasOpponent();
    if (!alone) {
        aloneSince_ = -1;
    } else if (aloneSince_ < 0) {
        aloneSince_ = engine::gameTime();
    } else if (engine::gameTime() - aloneSince_ > kLongestEndOfMatch) {
        throw std::runtime_error(
            fmt::format("the match's board has taken moves for {:.0f} s with nobody to play against",
                        engine::gameTime() - aloneSince_));
    }
}

void Monkey::observe() {
    const std::string screen = drive::dialogName().value_or(drive::frameName().value_or("nothing"));
    if (std::exchange(screen_, screen) != screen) screenChangedAt_ = made_;
    std::map<std::string, int> shown{{screen, 1}};
    for (const drive::SeenNode& seen : drive::look()) {
        if (seen.path.find("/newLobby/") == std::string::npos) shown.try_emplace(screenOf(seen.path), 1);
        if (seen.text.find("nokey)") != std::string::npos) throw std::runtime_error("no text for " + seen.text);
    }
    shown.erase("");
    for (const auto& entry : shown) ++reached_[entry.first];

    if (std::exchange(language_, Ext::languageCode()) != Ext::languageCode()) ++events_["language changes"];
    const std::uint32_t gameCount = MonoBehave::main().me->gameCount();
    if (std::exchange(gameCount_, gameCount) < gameCount) ++events_["finished rounds"];
}

bool Monkey::inLobby() const {
    return screen_ == "newLobby" && std::ranges::any_of(buttons(), [](const drive::SeenNode& button) {
               return button.path.find("/tabGroup/") != std::string::npos;
           });
}

/// After each outing the player has to get back to the lobby, by taps and the back key alone.
void Monkey::checkWayHome() {
    if (inLobby()) {
        homeAt_ = made_;
        if (std::exchange(goingHome_, false)) ++events_["ways home"];
        if (made_ - installedAt_ > kLifeOfAnInstallation && made_ < options_.moves) install();
    } else if (made_ - homeAt_ > kLongestOuting + kLongestWayHome) {
        throw std::runtime_error("there is no way from " + screen_ + " to the lobby");
    } else if (made_ - homeAt_ > kLongestOuting || made_ >= options_.moves) {
        goingHome_ = true;
    }
}

void Monkey::note(const std::string& move) {
    journal_.push_back(fmt::format("{:6} {}: {}", made_, screen_, move));
    if (journal_.size() > kJournalLength) journal_.pop_front();
}

std::string Monkey::lastMoves() const {
    std::string text;
    for (const std::string& line : journal_) text += line + '\n';
    return text;
}

std::string Monkey::summary() const {
    return fmt::format("{} moves: {}\nreached: {}\n", made_, listed(events_), listed(reached_));
}
