// The registry's getters. Only this file of it knows the screens.
#include "backend/progression/LevelUp.h"
#include "backend/progression/LevelUpGroupG.h"
#include "backend/progression/PopupAchievement.h"
#include "board/Board.h"
#include "board/round/AnimGameEnd.h"
#include "board/tutorial/Tutorial.h"
#include "core/Hierarchy.h"
#include "core/dialogs/ScrollingText.h"
#include "core/frames/Avatars.h"
#include "core/onboarding/Intro.h"
#include "core/widgets/BusyIndicator.h"
#include "daily/calendar/Calendar.h"
#include "daily/leaderpoints/GlobalBoardInfoScreen.h"
#include "daily/leaderpoints/GlobalLeaderBoard.h"
#include "daily/leaderpoints/GlobalPrizes.h"
#include "daily/quests/PopupDailyQuest.h"
#include "daily/rankings/CategoryLeaderboard.h"
#include "daily/rankings/DailyLeaderboard.h"
#include "daily/rankings/Leaderboard.h"
#include "daily/stats/StatsScreen.h"
#include "lobby/categories/SubCatScreen.h"
#include "lobby/help/MmHelp.h"
#include "lobby/menu/MainProfile.h"
#include "lobby/mosaic/PopUpMosaicGame.h"
#include "lobby/mosaic/PopupWhatsNewMosaic.h"
#include "lobby/mosaic/SubCatScreenMosaic.h"
#include "lobby/newLobby.h"
#include "lobby/settings/MainSettings.h"
#include "puzzle/Puzzle.h"
#include "services/EarnCoin.h"

// Called from the scene-load work. The lobby is used without a check, so `loadGameScene` has to
// set it before it activates the registry.
void Hierarchy::pushLobby() {
    newLobby->asFramePush();
}

const PuzzleOption* Hierarchy::activeCategory() const {
    return newLobby ? newLobby->activeCategory() : nullptr;
}

// The board's puzzle decides when there is one. Without a board or a puzzle this falls back to the
// active tile, so the result can still be null.
const PuzzleOption* Hierarchy::modeOfRound() const {
    return board && board->puzzle ? board->puzzle->spec : activeCategory();
}

// Compares addresses, not types. While no board is set, the answer is false for every frame.
bool Hierarchy::isBoard(const FrameBase& frame) const {
    return &frame == board;
}

// This and the other `frame` getters go through `kept_` with the frame container as parent, so a
// repeated call gives the screen made by the first one. The caller still has to show it.
Tutorial& Hierarchy::tutorial() {
    return frame<Tutorial>("tutorial/Tutorial");
}

SubCatScreen& Hierarchy::subCatScreen() {
    return frame<SubCatScreen>("lobby/SubCatScreen");
}

SubCatScreenMosaic& Hierarchy::subCatScreenMosaic() {
    return frame<SubCatScreenMosaic>("lobby/SubCatScreenMosaic");
}

Calendar& Hierarchy::calendar() {
    return frame<Calendar>("daily/Calendar");
}

Avatars& Hierarchy::avatars() {
    return frame<Avatars>("core/Avatars");
}

// Goes past `kept_` and makes a new node on every call, so call it once for each showing and hold
// on to the reference for as long as it is needed.
Intro& Hierarchy::onceIntro() {
    return trFrameContainer.make<Intro>("core/Intro", Born::inactive);
}

// Like `onceIntro`, this adds another pager to the frame container each time.
IntroExistingUsers& Hierarchy::onceIntroOld() {
    return trFrameContainer.make<IntroExistingUsers>("core/IntroExistingUsers", Born::inactive);
}

Leaderboard& Hierarchy::leaderboard() {
    return frame<Leaderboard>("daily/Leaderboard");
}

MainProfile& Hierarchy::profile() {
    return frame<MainProfile>("lobby/MainProfile");
}

MainSettings& Hierarchy::settings() {
    return frame<MainSettings>("lobby/MainSettings");
}

StatsScreen& Hierarchy::stats() {
    return frame<StatsScreen>("daily/StatsScreen");
}

// The template's name comes from `MmHelp::kTemplate`, through the public form of `frame`; the
// other getters here pass theirs as text.
MmHelp& Hierarchy::help() {
    return frame<MmHelp>();
}

ScrollingText& Hierarchy::scrollingText() {
    return frame<ScrollingText>("core/ScrollingText");
}

// Despite its name this is a screen of the frame container, as the two mosaic popups below are. It
// therefore gets the container's extent, including the lower notch band.
PopupDailyQuest& Hierarchy::dailyQuest() {
    return frame<PopupDailyQuest>("daily/PopupDailyQuest");
}

PopUpMosaicGame& Hierarchy::popUpMosaicGame() {
    return frame<PopUpMosaicGame>("lobby/PopUpMosaicGame");
}

PopupWhatsNewMosaic& Hierarchy::popupWhatsNewMosaic() {
    return frame<PopupWhatsNewMosaic>("lobby/PopupWhatsNewMosaic");
}

GlobalLeaderBoard& Hierarchy::globalBoard() {
    return frame<GlobalLeaderBoard>("daily/GlobalLeaderBoard");
}

GlobalBoardInfoScreen& Hierarchy::globalInfo() {
    return frame<GlobalBoardInfoScreen>("daily/GlobalBoardInfoScreen");
}

GlobalPrizes& Hierarchy::globalPrizes() {
    return frame<GlobalPrizes>("daily/GlobalPrizes");
}

CategoryLeaderboard& Hierarchy::categoryLeaderboard() {
    return frame<CategoryLeaderboard>("daily/CategoryLeaderboard");
}

DailyLeaderboard& Hierarchy::dailyLeaderboard() {
    return frame<DailyLeaderboard>("daily/DailyLeaderboard");
}

// Overlays are children of the safe area and so siblings of the frame container, not frames in it.
// This getter leaves the drawing order as it is.
BusyIndicator& Hierarchy::busyIndicator() {
    return overlay<BusyIndicator>("core/BusyIndicator");
}

AnimGameEnd& Hierarchy::animGameEnd() {
    return overlay<AnimGameEnd>("board/AnimGameEnd");
}

PopupAchievement& Hierarchy::popupAchievement() {
    return overlay<PopupAchievement>("progression/PopupAchievement");
}

// Asking for the screen already moves it in front of its siblings, even if the caller only wants
// to read something from it. Of several front overlays, the one asked for last is on top.
LevelUp& Hierarchy::levelUp() {
    return frontOverlay<LevelUp>("progression/LevelUp");
}

LevelUpGroupG& Hierarchy::levelUpGroupG() {
    return frontOverlay<LevelUpGroupG>("progression/LevelUpGroupG");
}

// Also comes to the front on each call, so coins asked for after a level-up screen lie above it.
EarnCoin& Hierarchy::earnCoin() {
    return frontOverlay<EarnCoin>("progression/EarnCoin");
}
