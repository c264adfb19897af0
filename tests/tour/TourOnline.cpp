// The stops of the tour that need the services.
#include <chrono>
#include <thread>

#include "core/Hierarchy.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "multiplayer/Multiplayer.h"
#include "support/LiveServices.h"
#include "tour/Tour.h"

namespace {

// Used both as the date of the rivals' scores and as the name of the calendar day to tap; the two
// must agree for the daily round to be ranked among those rivals.
constexpr const char* kToday = "2024-06-12";

LiveServices& live() {
    return LiveServices::shared();
}

}  // namespace

void TourLive::calendar() {
    // Clearing has to come before the rivals are added, or it would remove them too.
    live().clearScores();
    live().addRivals("DailyPuzzleClassic", GetParam().language, kToday, 99, 1000, 300);
    arrive("Baseline", Network::on);
    tap("btnPlay");
    visit("tabDaily", "calendar");
    tap(kToday);
    waitForRound();
    stop("board-daily", 3);
    wait(kDailyFindingSeconds);
    finishRound();
    waitFor("PopupGameResultDaily");
    // The popup can be up before the services have answered, so the picture waits for them.
    awaitServer();
    stop("result-daily", 3);
    tap("btnLowerL");
    waitFor("Leaderboard");
    stop("ranking", 3);
}

void TourLive::dailyTab() {
    install("GroupG", Network::on);
    enterLobby();
    awaitServer();
    visit("tabGroup/Daily", "daily-locked");

    // Added before arrive(), so the scores are already there when the daily tab is first opened.
    live().addRivals("DailyPuzzleBlitz", GetParam().language, kToday, 3);
    live().addRivals("DailyPuzzleFreeDraw", GetParam().language, kToday, 4);
    arrive("GroupG", Network::on);
    visit("tabGroup/Daily", "daily-tab");
    for (const std::string card : {"classic", "blitz", "freedraw", "marathon"}) {
        // Each pass must end back on the daily tab, which btnLowerR sees to, or the next card
        // could not be tapped.
        tap(card + "/actionButton");
        waitForRound();
        wait(kDailyFindingSeconds);
        finishRound();
        waitFor("PopUpGameResultDailyGroupG");
        awaitServer();
        stop("result-daily-groupG", 3);
        tap("btnLowerR");
    }
    stop("daily-tab-done", 3);
    // Many players, too few for a podium, and a podium over a short list.
    for (const std::string ranking :
         {"classic/actionButton", "blitz/actionButton", "freedraw/actionButton", "cumulativeLeaderboardButton"}) {
        // The same actionButton that started a round above now opens that card's ranking, so this
        // loop works only after all four rounds are done.
        tap(ranking);
        stop("daily-ranking", 3);
        returnToLobby();
    }
}

void TourLive::leaderPoints() {
    arrive("Baseline", Network::on);
    // Points are set before the board is opened, so the player has a standing without playing for
    // it.
    Prefs::globalLDPoint(900);
    Prefs::globalLanguagePoint(900);
    tap("btnGlobalBoard");
    stop("points-info", 2);
    visit("btnPrizes", "points-prizes");
    tap("GlobalPrizes/btnClose");
    back();
    waitUntil([this] { return see("txtPlayerPoint").has_value(); }, "the board");
    stop("points-board");
    visit("btnMonthly", "points-monthly");

    // The month ends while this player still holds points. Entering the lobby again, without a new
    // arrive(), keeps the player and brings up the gift to claim.
    live().endMonth();
    enterLobby();
    awaitServer();
    tap("btnGlobalBoard");
    waitFor("PopupClaimGift");
    stop("points-claim", 4);
}

void TourLive::matches() {
    arrive("Baseline", Network::on);
    openMode(PuzzleMode::multiplayer);
    // The relay answers in real time.
    const auto awaitRelay = [this] {
        const auto ready = [] {
            // Each check first sleeps a tenth of a second, so real time passes for the relay
            // however fast the frames are driven.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return MonoBehave::hierarchy().multiplayer->isReady();
        };
        waitUntil(ready, "the relay");
    };
    awaitRelay();
    stop("multiplayer", 2);
    // Has to come before the match, while the list is still empty; the same tab is visited again
    // after it.
    visit("btnTabLastGames", "last-games-empty");
    tap("btnTabMultiplayer");
    visit("btnChallangeRandom", "match-search");
    waitUntil([] { return MonoBehave::hierarchy().multiplayer->bot != nullptr; }, "the bot", 60);
    // A short rest, as the round starts by itself soon after the bot is found.
    stop("match-found", 0.5);
    waitForRound();
    findWord();
    stop("board-match", 8);
    // Where no btnEmote is on show, the emotes are opened through "local" instead.
    visit(see("btnEmote") ? "btnEmote" : "local", "emotes");
    tap("emote3");
    finishRound();
    waitFor("PopupGameResultMulti");
    stop("result-match", 6);
    tap("btnRetry");
    visit("btnTabLastGames", "last-games");
    tap("btnTabMultiplayer");

    visit("btnSocial", "social-login");
    LiveServices::pickSocialAccount("1001");
    waitUntil([] { return !me().facebookId().empty(); }, "the social login");
    wait(3);
    // The relay is asked again after the login, since the friend challenge that follows needs it
    // ready.
    awaitRelay();
    tap("btnChallangeFriend");
    waitFor("PopupChallangeFriend");
    stop("friends", 2);
}
