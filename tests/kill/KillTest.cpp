// Kills the real game in the middle of play, again and again on the same data. LUMIGRID_KILLS sets how often.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>

#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "engine/platform/Store.h"
#include "puzzle/rules/round/RoundState.h"
#include "services/OwedCoins.h"
#include "support/GameProcess.h"
#include "support/Player.h"

using engine::Json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kUsualKills = 12;
constexpr int kMostStepsALife = 60;
constexpr std::array kModes{PuzzleMode::classic, PuzzleMode::freeDraw, PuzzleMode::story, PuzzleMode::zen};
/// The most that one step can earn: it ends at most one round, which pays its coins, a level's 200 and the
/// achievements that it completes (675 coins all told for the very first), and traces at most one word.
constexpr std::uint32_t kMostCoinsAStepEarns = 1000;
constexpr std::uint32_t kMostXpAStepEarns = 1000;

/// What the player has earned. This one never spends coins or gives a round up, so none of it may ever shrink, and
/// no step may add more than it can earn.
struct Earnings {
    std::uint32_t coins = 0;
    /// Of those, the ones that a reward on screen is still paying out.
    int owed = 0;
    std::uint32_t words = 0;
    std::pair<std::uint32_t, std::uint32_t> levelAndXp;
    /// The experience of every level reached, and of the bar.
    std::uint32_t xp = 0;
    /// The rounds finished, and the finds of the next.
    std::map<PuzzleMode, std::pair<std::uint32_t, int>> rounds;

    explicit Earnings(const Json& prefs) {
        FatUser me = FatUser::parse(prefs.value(Prefs::key_user, "")).value();
        Stats2::ByLanguage& english = me.stats2.byLanguage("en", false);
        owed = prefs.value(OwedCoins::kKey, 0);
        coins = me.numCoins() + static_cast<std::uint32_t>(owed);
        words = english.numWordsFound;
        levelAndXp = {me.level(), me.xp()};
        for (std::uint32_t level = 1; level < me.level(); ++level) xp += Conf::xpForLevel(level);
        xp += me.xp();
        for (const PuzzleMode mode : kModes) {
            const std::string saved = prefs.value(std::string("round-state-3-") + nameOf(mode), "");
            rounds[mode] = {english.find(mode).numPlayed,
                            saved.empty() ? 0 : RoundState::fromJson(saved).numWordsFound};
        }
    }

    void expectAtLeast(const Earnings& before) const {
        EXPECT_GE(coins, before.coins);
        EXPECT_GE(words, before.words);
        EXPECT_GE(levelAndXp, before.levelAndXp);
        bool finishedOne = false;
        for (const auto& [mode, progress] : rounds) {
            EXPECT_GE(progress, before.rounds.at(mode)) << nameOf(mode);
            finishedOne = finishedOne || progress.first > before.rounds.at(mode).first;
        }
        if (finishedOne) EXPECT_GT(levelAndXp, before.levelAndXp) << "a round has ended without its reward";
    }

    /// After a step, whether completed or cut short by a kill.
    void expectAtMostOneStepMore(const Earnings& before) const {
        EXPECT_LE(coins, before.coins + kMostCoinsAStepEarns);
        EXPECT_LE(xp, before.xp + kMostXpAStepEarns);
        EXPECT_LE(words, before.words + 1);
    }
};

class KillTest : public testing::Test {
protected:
    KillTest() {
        installation.enterLobby();
        installation.driver().quit();
        installation.kill();
    }

    /// Throws when the store does not open, and is empty when it had to be set aside.
    Json onDisk() const {
        Json prefs = Json::object();
        const engine::Store store(installation.options.platform.dataDir + "/preferences.db");
        for (const auto& entry : store.all()) {
            std::visit([&](const auto& value) { prefs[entry.first] = value; }, entry.second);
        }
        return prefs;
    }

    void start() {
        const std::vector<std::string> arguments{"--data", installation.options.platform.dataDir, "--seed",
                                                 std::to_string(below(1'000'000))};
        game.emplace(arguments, GameProcess::Pace::stepped);
        mode = kModes[below(kModes.size())];
        // Starting pays out what a killed reward still owed, and earns nothing.
        const Earnings started(game->run({{"do", "prefs"}})["prefs"]);
        EXPECT_EQ(started.coins, earned->coins) << "the coins after a start";
        EXPECT_EQ(started.xp, earned->xp) << "the experience after a start";
    }

    /// Plays on, up to the command that would complete the next find, tap or wait.
    Json prepareStep() {
        const Json round = game->run({{"do", "round"}})["round"];
        if (round.is_null() || round["accepting"] == false) return prepareTap();
        int found = 0;
        Json path;
        for (const Json& word : round["words"]) {
            found += word["found"] == true ? 1 : 0;
            if (word["found"] == false && word["available"] == true) path = word["path"];
        }
        if (mode != PuzzleMode::zen) EXPECT_EQ(found, earned->rounds[mode].second) << "the finds on the board";
        if (path.is_null()) return waiting();
        lastWord = found + 1 == std::ssize(round["words"]);
        game->run({{"do", "press"}, {"at", path.front()}});
        for (std::size_t i = 1; i + 1 < path.size(); ++i) game->run({{"do", "move"}, {"at", path[i]}});
        // A free-drawn word counts as soon as the finger reaches its end.
        const Json reach{{"do", "move"}, {"at", path.back()}};
        return {reach, {{"do", "release"}, {"at", path.back()}}};
    }

    /// The first of these buttons that can be tapped leads into a round of the mode, or on to the next.
    Json prepareTap() {
        const Json screen = game->run({{"do", "look"}});
        const bool asksToContinue = std::ranges::any_of(screen["nodes"], [](const Json& node) {
            return node["text"].get<std::string>().find("ontinue") != std::string::npos;
        });
        const std::vector<std::string> names{asksToContinue ? "btnYes" : "btnNo",
                                             "beginner",
                                             "MISCELLANEOUS",
                                             "FABLES",
                                             "btnConfirm",
                                             "btnMainMenu",
                                             "btnNextLevel",
                                             "btnNext",
                                             "btnContinue",
                                             nameOf(mode),
                                             "Games_Baseline",
                                             "btnPlay",
                                             "btnTake",
                                             "btnClose"};
        for (const std::string& name : names) {
            for (const Json& node : screen["nodes"]) {
                if (node["tappable"] == false || !node["path"].get<std::string>().ends_with('/' + name)) continue;
                const auto rect = node["rect"].get<std::array<float, 4>>();
                const Json centre{rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
                game->run({{"do", "press"}, {"at", centre}});
                return {{{"do", "release"}, {"at", centre}}, {{"do", "wait"}, {"seconds", below(8) / 10.0}}};
            }
        }
        return waiting();
    }

    Json waiting() { return Json::array({{{"do", "wait"}, {"seconds", 0.2 * (1 + below(8))}}}); }

    /// The game's own view, after the frames that it has completed. The game puts it on disk before it answers.
    void takeStock() {
        const Earnings now(game->run({{"do", "prefs"}})["prefs"]);
        now.expectAtLeast(*earned);
        now.expectAtMostOneStepMore(*earned);
        earned = now;
    }

    /// Plays some steps, then kills the game during one. The end of a round writes the most, and a reward that is
    /// paying out moves coins from one record to the other, so those are favourites.
    void playAndKill() {
        start();
        for (int left = below(kMostStepsALife); !HasFailure(); --left) {
            lastWord = false;
            const Json commands = prepareStep();
            const Clock::time_point begin = Clock::now();
            Clock::duration& usual = lastWord ? roundEndTakes : stepTakes;
            if (left <= 0 || ((lastWord || earned->owed > 0) && below(2) == 0)) {
                for (const Json& command : commands) game->send(command);
                // Sleeping is too coarse for a frame.
                const Clock::time_point moment = begin + usual * below(1000) / 1000;
                while (Clock::now() < moment) {
                }
                break;
            }
            for (const Json& command : commands) game->run(command);
            usual = Clock::now() - begin;
            takeStock();
        }
        game->kill();
    }

    int below(std::size_t count) { return static_cast<int>(random() % count); }

    Player installation;
    std::optional<GameProcess> game;
    std::optional<Earnings> earned;
    PuzzleMode mode = PuzzleMode::classic;
    bool lastWord = false;
    Clock::duration stepTakes{};
    Clock::duration roundEndTakes{};
    std::mt19937 random{1};
};

TEST_F(KillTest, NothingSavedIsLostNorHalfStored) {
    const char* setting = std::getenv("LUMIGRID_KILLS");
    const int kills = setting ? std::stoi(setting) : kUsualKills;
    earned.emplace(onDisk());
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        playAndKill();
        const Earnings kept(onDisk());
        kept.expectAtLeast(*earned);
        kept.expectAtMostOneStepMore(*earned);
        earned = kept;
    }
    std::uint32_t rounds = 0;
    for (const auto& entry : earned->rounds) rounds += entry.second.first;
    fmt::print("{} kills, over {} rounds and {} words, up to level {} and {} coins\n", kills, rounds, earned->words,
               earned->levelAndXp.first, earned->coins);
    EXPECT_GT(rounds, 0U);
}

}  // namespace
