// The stops of the tour that need no server.
#include "backend/progression/LevelUp.h"
#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/dialogs/PopupMsg.h"
#include "core/dialogs/ScrollingText.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/widgets/BusyIndicator.h"
#include "engine/scene/Scene.h"
#include "puzzle/Puzzle.h"
#include "services/social/PopupFacebook.h"
#include "tour/Tour.h"

namespace {

// Order counts here: boards() plays these from first to last on one device, each round ending with
// night mode off and a return to the lobby for the next. Multiplayer is left out, since its rounds
// need the services and are played by matches().
constexpr std::array kSinglePlayer{PuzzleMode::classic,  PuzzleMode::story,     PuzzleMode::marathon,
                                   PuzzleMode::freeDraw, PuzzleMode::blitz,     PuzzleMode::challange,
                                   PuzzleMode::arcade,   PuzzleMode::adventure, PuzzleMode::mosaic,
                                   PuzzleMode::zen,      PuzzleMode::reveal};

Hierarchy& registry() {
    return MonoBehave::hierarchy();
}

}  // namespace

void TourLive::firstRun() {
    // Swipes lie between pages only, so 5 pages make 5 stops and 4 drags, with stops named from
    // "IntroExistingUsers1" to "IntroExistingUsers5". A swipe after the last page would act on
    // whatever follows the pager.
    const auto pageThrough = [this](const std::string& pager, int pages) {
        waitFor(pager);
        const Vec2 screen = engine::scene().screenSize();
        for (int page = 1; page <= pages; ++page) {
            stop(pager + std::to_string(page), 1.5);
            // Fractions of the screen keep the swipe the same on phone and tablet: from 0.8 to 0.3
            // of the width, leftwards, at a constant height.
            if (page < pages) drag({screen * Vec2{0.8f, 0.4f}, screen * Vec2{0.6f, 0.4f}, screen * Vec2{0.3f, 0.4f}});
        }
    };
    install("Baseline");
    launch();
    me().giderosUser(true);
    pageThrough("IntroExistingUsers", 5);

    // A second install is needed because the device has now been launched once, and the new
    // player's intro has to start from one that never ran the game.
    install("Baseline");
    launch();
    // The rest is 0.1 instead of the default 1, because the loading screen soon gives way to the
    // intro that the next line waits for.
    stop("loading", 0.1);
    pageThrough("Intro", 6);
    tap("btnLower");
    waitFor("Board");
    stop("tutorial-classic", 4);
    finishRound();
    waitFor("PopUpGameResultForTutorial");
    stop("result-tutorial", 2);

    // Launched again without an install, so the tutorial finished above still counts and the news
    // popup comes up instead of the intro.
    launch();
    waitFor("PopupWhatsNewMosaic");
    stop("whats-new");
}

void TourLive::lobbies() {
    // install() with enterLobby() gives a player with no rounds behind them, which arrive() would
    // not; the locked home needs that.
    install("GroupG");
    enterLobby();
    stop("home-groupG-locked");

    arrive("GroupA");
    stop("home-groupA");
    openMode(PuzzleMode::adventure);
    stop("entry-groupA");

    arrive("Baseline");
    stop("home");
    visit("tabGroup/Stats", "stats-empty");
    visit("Games_Baseline", "games");
    visit("gameTypes/classic", "categories");
    visit("ANIMALS", "difficulty");
    returnToLobby();
    for (const std::string mode : {"story", "zen", "adventure", "mosaic"}) {
        // Going back at the head of the loop, not at its end, leaves the last entry open. That has
        // to stay "mosaic", as btnSpin is tapped on it right after the loop.
        returnToLobby();
        visit("gameTypes/" + mode, "entry-" + mode);
    }
    tap("btnSpin");
    stop("wheel-spun", 8);
    visit("btnChooseCategory", "mosaic-categories");
    returnToLobby();
    visit("gameTypes/multiplayer", "multiplayer-offline");
}

// Installs nothing itself: the caller must leave it in a Baseline lobby, where the tab and
// Home_Baseline buttons can be tapped.
void TourLive::menus() {
    tap("tabGroup/Stats");
    stop("stats", 2);
    visit("hscrollTabs/classic", "stats-classic");
    visit("hscrollTabs/story", "stats-story");
    visit("hscrollTabs/multiplayer", "stats-multiplayer");
    tap("Home_Baseline");
    visit("btnSideMenu", "side-menu");
    visit("btnDailyQuest", "quests");
    visit("btnTake", "quest-claimed");
    stop("quest-coins", 1.5);
    back();
    visit("btnProfile", "profile");
    visit("btnOverview", "profile-overview");
    visit("btnAchievement", "profile-achievements");
    visit("MainProfile/btnAvatar", "avatars");
    // Two steps back, one out of the avatars and one out of the profile, before the next button of
    // the side menu can be tapped.
    back();
    back();
    visit("btnSettings", "settings");
    for (const std::string option : {"optLanguage", "optFont", "btnResetScore", "btnDeleteAccount"}) {
        visit(option, "settings-" + option);
        back();
    }
    back();
    visit("btnHelp", "help");
    for (const std::string topic : {"Classic", "Story", "Marathon", "Blitz", "FreeDraw", "Multiplayer", "Challange",
                                    "Arcade", "Adventure", "Mosaic", "Zen", "Reveal", "Tips", "Terms"}) {
        visit("btn" + topic, "help-" + topic);
        back();
    }
}

void TourLive::boards() {
    arrive("Baseline");
    for (const PuzzleMode mode : kSinglePlayer) {
        const std::string name = nameOf(mode);
        // Arcade shows a level card before its board, so it is started by hand to get a stop on
        // that card; startRound() serves the other modes.
        if (mode == PuzzleMode::arcade) {
            chooseRound(mode);
            waitFor("PopupBoardInfo");
            stop("level-card");
            tap("PopupBoardInfo/btnPlay");
        } else {
            startRound(mode, mode == PuzzleMode::classic ? Difficulty::advanced : Difficulty::easy);
        }
        findWord();
        stop("board-" + name, 2);
        visit("btnMenu", "pause");
        // Night mode is switched on inside the pause menu and stays on through the end of the
        // round, so the "night-", "won" and "result-" stops all show it.
        tap("optNightMode/btnToggle");
        if (mode == PuzzleMode::classic) {
            stop("pause-night");
            visit("btnColors", "colors");
            tap("PopupColors/btnClose");
        }
        visit("BoardMenu/btnClose", "night-" + name);
        finishRound();
        stop("won", 1);
        waitUntil([] { return drive::dialogName().has_value(); }, "the result");
        stop("result-" + name, 6);
        // Without this reset the next mode's "board-" and "pause" stops would be in night mode,
        // and the toggle would switch it off.
        Prefs::nightMode(false);
        returnToLobby();
    }
    // No word is found this time, so the round can only end by its clock; the wait gets a limit of
    // 90 for that.
    startRound(PuzzleMode::blitz);
    waitUntil([] { return drive::dialogName().has_value(); }, "the time to run out", 90);
    stop("result-lost", 2);
    returnToLobby();
}

void TourLive::tutorials() {
    for (const PuzzleMode mode : {PuzzleMode::story, PuzzleMode::marathon, PuzzleMode::freeDraw, PuzzleMode::blitz,
                                  PuzzleMode::mosaic, PuzzleMode::zen}) {
        arrive("Baseline");
        const std::string name = nameOf(mode);
        // Cleared before the round is chosen, so that the tutorial runs and the loop below, which
        // ends once the flag is set again, does not stop at once.
        Prefs::setBool(Prefs::tutorialCompletedPrefix + name, false);
        chooseRound(mode);
        waitFor("Board");
        for (int step = 1; !Prefs::tutorialCompleted(name); ++step) {
            // At most 19 stops are made for a tutorial. At step 20 the assertion fails and leaves
            // the whole method, so the modes after it are not visited.
            ASSERT_LT(step, 20);
            stop("tutorial-" + name, 4);
        }
    }
}

void TourLive::rewards() {
    arrive("GroupG");
    stop("home-groupG", 3);
    for (const PuzzleMode mode : {PuzzleMode::classic, PuzzleMode::challange, PuzzleMode::adventure}) {
        startRound(mode);
        finishRound();
        waitUntil([] { return drive::dialogName().has_value(); }, "the result");
        stop(std::string("result-groupG-") + nameOf(mode), 6);
        returnToLobby();
    }
    // The level-up is called on the player's record directly, so it does not depend on how much
    // the three rounds above earned.
    me().levelUpGroupG();
    stop("level-up-groupG", 3);

    arrive("Baseline");
    me().levelUp();
    stop("level-up", 1.5);
    // Carries on from the stop before without a new action: the same level-up, seen about 2 later,
    // when its coins are on the way.
    stop("level-up-coins", 2);
}

void TourLive::notices() {
    arrive("Baseline");
    // arrive() left the network off, which is what brings up this notice.
    visit("btnDaily", "no-connection");
    tap("btnDismiss");
    back();
    stop("exit");
    MonoBehave::main().appUpdate(true);
    stop("update-forced");
    registry().popup->popupMsg().load(Ext::tr("NOS#Online Data Remains"));
    stop("message");
    // The same record stands for both accounts and the callback does nothing, so the dialog can be
    // shown without a login and a choice in it changes nothing.
    registry().popup->popupFacebook().load(me(), me(), [](bool) {});
    stop("two-accounts");
    // Kept for last, as nothing here hides the indicator again.
    registry().busyIndicator().show();
    stop("busy");
}
