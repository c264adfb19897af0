// From the choice of a mode to its next screen, and from there to the board.
#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/dialogs/ScrollingText.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/BLOB.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "lobby/categories/SubCatScreen.h"
#include "lobby/mosaic/PopUpMosaicGame.h"
#include "lobby/newLobby.h"
#include "lobby/pregame/PreGameDialogs.h"
#include "lobby/tiles/CategoryItem.h"
#include "lobby/widgets/MainIconAnim.h"
#include "multiplayer/screens/MultiplayerScreen.h"
#include "puzzle/Logic.h"
#include "puzzle/Puzzle.h"
#include "services/Analytics.h"
#include "services/social/FacebookUtil.h"

namespace {

// Depends on the order of PuzzleMode: modes up to and including blitz can offer a saved round,
// later ones never do. Missing and empty data both count as nothing saved.
bool canContinue(const PuzzleOption& option) {
    return option.mode <= PuzzleMode::blitz && !option.datPersistent().value_or("").empty();
}

}  // namespace

PuzzleOption* newLobby::activeCategory() const {
    return activeCategoryItem->spec;
}

void newLobby::SetClassicCategoryAsDefault() {
    ChangeActiveCategoryItem(PuzzleMode::classic);
    showActiveMode();
}

// Reads the active option, so the mode has to be changed first, as SetClassicCategoryAsDefault
// does.
void newLobby::showActiveMode() {
    const PuzzleOption& option = *activeCategory();
    find<MainIconAnim>("iconLobby").setIcon(option.theme->spriteIcon);
    btnPlay.find<Image>("icon").setColor(option.themeForBoard->color);
    btnPlay.label().setColor(option.themeForBoard->color);
    txtName.setText(option.trNameCapital());
    txtDesc.setText(option.trDesc());
}

void newLobby::ChangeActiveCategoryItem(PuzzleMode mode) {
    // The mode's number is the index of its tile, so gameTypes must be filled in enum order before
    // the first call. at() throws if the tile is missing.
    activeCategoryItem = gameTypes.at(static_cast<std::size_t>(mode));
    activeCategoryItem->refreshSpec();
}

void newLobby::setCategorysToClick() {
    // `tile` is captured by value because the handler runs long after the loop variable has gone.
    for (CategoryItem* tile : gameTypes) Ext::onClickAdd(tile->btnPlay, [this, tile] { selectCategoryLate(*tile); });
}

void newLobby::selectCategoryLate(CategoryItem& item) {
    // Has to be set before toSubCat, which takes the saved round from its argument but chooses the
    // next screen by the active tile.
    activeCategoryItem = &item;
    item.refreshSpec();
    toSubCat(*item.spec);
}

void newLobby::toSubCatSelected() {
    // A popular mode whose dialog was closed again would still be the active one.
    ChangeActiveCategoryItem(PuzzleMode::classic);
    // Sent after the switch to classic, so classic is the mode reported. It is skipped when
    // offline or without a backend object.
    if (Util::hasNet() && main().fu) main().fu->sendSelectMode(nameOf(activeCategoryItem->mode), main().me->lang());
    OpenSubCategoryForActiveCategory();
}

void newLobby::toSubCat(PuzzleOption& category) {
    // An unfinished round takes precedence over the mode's own screen. Yes continues it; no goes
    // through postInterstitial(false), which deletes the saved data and opens the next screen.
    if (canContinue(category)) {
        ask("NOS#Continue Unfinished Game Header", "NOS#Continue Unfinished Game Desc",
            [this](bool yes) { postInterstitial(yes); });
        return;
    }
    // Modes with a dialog or wheel of their own stop there first. The rest go straight on to the
    // category or multiplayer screen.
    switch (activeCategoryItem->mode) {
        case PuzzleMode::challange:
        case PuzzleMode::arcade:
        case PuzzleMode::adventure:
        case PuzzleMode::zen: showPreGameDialog(); break;
        case PuzzleMode::mosaic: showMosaicWheel(); break;
        default: postInterstitial(false);
    }
}

void newLobby::showPreGameDialog() {
    const PuzzleOption& option = *activeCategory();
    // levelOf counts finished rounds, so a new player with 0 sees level 1.
    const int level = levelOf(option.mode) + 1;
    Popup& popup = *hierarchy().popup;
    // The test group decides which of two dialogs appears. Both get the same level, name,
    // description and tile; only the baseline one also takes a colour.
    if (!main().AbTest->isBaseline()) {
        popup.popupPreGameForProgress().load(level, option.trNameCapital(), option.trDesc(), *activeCategoryItem);
        return;
    }
    // The board theme of arcade is that of the mode it last drew.
    const PuzzleTheme& theme = option.mode == PuzzleMode::arcade ? *option.theme : *option.themeForBoard;
    popup.popupNewMode().load(level, theme.color, option.trNameCapital(), option.trDesc(), *activeCategoryItem);
}

void newLobby::showMosaicWheel() {
    PopUpMosaicGame& wheel = hierarchy().popUpMosaicGame();
    // The wheel is opened only if it could be prepared; otherwise the player gets the notice.
    if (wheel.prepare()) {
        wheel.asFramePushWithUpAnim();
    } else {
        failToStart();
    }
}

void newLobby::postInterstitial(bool cached) {
    PuzzleOption& option = *activeCategory();
    Analytics::evMainClickTo(nameOf(option.mode), "pn");
    // A continued round stays in the store, also while the wipe closes; a damaged one gives way to a new choice.
    const std::shared_ptr<Puzzle> saved =
        cached ? Puzzle::resume(option.datPersistent().value_or(""), option) : nullptr;
    // The category may be null here because toBoard needs it only to make a new round.
    if (saved) return toBoard(nullptr, saved);
    // Reached when the player declined, when nothing was to be continued or when the saved data
    // gave no round. Clearing it keeps toSubCat from asking about the same round again.
    option.datPersistent("");
    if (option.mode == PuzzleMode::multiplayer) {
        hierarchy().multiplayerScreen->asFramePushWithUpAnim();
    } else {
        hierarchy().subCatScreen().asFramePushWithUpAnim();
    }
}

// One of the two arguments may be null. A given `puzzle` wins and `subCat` is then ignored; with
// neither, the player sees the notice.
void newLobby::toBoard(PuzzleSourcePtr subCat, std::shared_ptr<Puzzle> puzzle) {
    if (!puzzle && !subCat) return failToStart();
    // A round made elsewhere (a daily) keeps its own mode.
    if (!puzzle) {
        puzzle =
            std::make_shared<Puzzle>(Prefs::difficulty(), std::move(subCat), *activeCategory(), BLOB::randomSeed());
    }
    playOnBoard(std::move(puzzle));
}

// Adventure has its own source type and always makes a new round, so there is no ready puzzle to
// pass in.
void newLobby::toBoardAdventure(PuzzleSourceAdventurePtr subCat) {
    if (!subCat) return failToStart();
    playOnBoard(
        std::make_shared<Puzzle>(Prefs::difficulty(), std::move(subCat), *activeCategory(), BLOB::randomSeed()));
}

// The last step of both toBoard and toBoardAdventure. `round` must not be null, which both ensure
// beforehand.
void newLobby::playOnBoard(std::shared_ptr<Puzzle> round) {
    hierarchy().busyIndicator().hideChecked();
    Board& board = *hierarchy().board;
    // A round made elsewhere (a daily) comes with its owner's end.
    if (!round->onEnded) round->onEnded = Main::roundOwner();
    // The round is in place before the board is told of the push, so the push already finds the
    // new one.
    board.puzzle = std::move(round);
    // From a next level or a replay the board may already be on top. It is then not pushed a
    // second time but gets the push callback directly, with false for "not by a pop".
    if (board.isFrameTop()) {
        board.onAsFramePush(false);
    } else {
        board.asFramePush();
    }
}

void newLobby::failToStart() {
    // Hidden here as well as in playOnBoard, so the indicator goes away whether or not a round
    // starts.
    hierarchy().busyIndicator().hideChecked();
    // Coming from a result dialog, the finished round would be a dead end.
    if (hierarchy().board->isFrameTop()) hierarchy().board->frameHideWithoutAnim();
    hierarchy().scrollingText().ShowTryAgainLaterPopUp();
}
