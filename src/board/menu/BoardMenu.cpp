/*
 * Runs the pause panel, from opening over a round to resuming, restarting or leaving it. load()
 * starts the board's pause and slides the panel in; hide() and abandonRound() each close the pause
 * account before the panel slides out. The two ways out of a round share one path: confirm() asks
 * if need be, abandonRound() clears the round, and the last step waits until the slide has ended.
 * The slide's position is kept in shown_, so that a new slide can take over from a running one.
 */
#include "board/menu/BoardMenu.h"

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/anim/CircularAnim.h"
#include "core/anim/Twe.h"
#include "core/dialogs/Popup.h"
#include "core/dialogs/PopupYesNo.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/CustomToggle2.h"
#include "daily/calendar/Calendar.h"
#include "lobby/settings/PopupColors.h"
#include "multiplayer/Multiplayer.h"
#include "puzzle/Puzzle.h"
#include "services/Analytics.h"

namespace {

constexpr float kSlideSeconds = 0.6f;
constexpr float kRuleAlpha = 0.1f;
constexpr float kIconAlpha = 0.68f;

// Dailies and the five modes listed get no restart button. A mode that is added later gets one
// unless it is named here.
bool canTryAgain(const Puzzle& puzzle) {
    using enum PuzzleMode;
    const PuzzleMode mode = puzzle.spec->mode;
    return !puzzle.isDaily && mode != multiplayer && mode != challange && mode != arcade && mode != adventure &&
           mode != mosaic;
}

}  // namespace

BoardMenu::BoardMenu(Board& board)
    : board_(board),
      optTimer(attach<CustomToggle2>("optTimer/trAct")),
      optNightMode(attach<CustomToggle2>("optNightMode/trAct")),
      optGridMode(attach<CustomToggle2>("optGridMode/trAct")) {}

void BoardMenu::onCreate() {
    Ext::onClickAdd(btnTryAgain, [this] { tryAgain(); });
    Ext::onClickAdd(find<Button>("btnMainMenu"), [this] { mainMenu(); });
    Ext::onClickAdd(find<Button>("btnClose"), [this] { hide(); });
    Ext::onClickAdd(find<Button>("btnColors"), [] { hierarchy().popup->popupColors().show(); });
}

void BoardMenu::onUpdate() {
    // While a popup is active the menu does not claim the back button, so that one press does not
    // close the menu underneath an open question.
    if (!hierarchy().popup->active()) Util::injectBackButton([this] { hide(); });
}

void BoardMenu::load() {
    // The result of a finished round is on its way, and has to be booked.
    if (activeSelf() || board_.isEnding()) return;
    board_.cancelSelection();
    board_.bs.cells.wordTrain({});
    // The width is set before show(), whose steps place the panel by the same maxWidth().
    Ext::setSizeDeltaX(layForegorund, maxWidth());
    for (const char* part : {"imgBackground", "imgPanel"}) hierarchy().coverNotches(find(part));
    show(true);
    // Opens the pause that calculatePauseTime() ends, in hide() when the round goes on and in
    // abandonRound() when it is given up.
    board_.pauseStart();
    initSwitches();

    // The header is that of the mode the player chose, also where the board borrows another mode's look.
    const PuzzleTheme& theme = *board_.puzzle->spec->theme;
    find<Image>("imgHeaderLeft").setPicture(theme.spriteIcon);
    find<Image>("imgHeaderRight").setColor(theme.color);
    btnTryAgain.setActive(canTryAgain(*board_.puzzle));
    btnTryAgain.image().setColor(theme.color);
    loadTitle();
}

void BoardMenu::loadTitle() {
    const Puzzle& puzzle = *board_.puzzle;
    Text& txtUpper = find<Text>("txtUpper");
    Image& imgMain = find<Image>("imgMain");
    find<Text>("txtMode").setText(puzzle.spec->trNameCapital());
    if (puzzle.isMultiplayer()) {
        txtUpper.setText(Ext::tr("BOARD-MENU#Multiplayer"));
        imgMain.setPicture(std::string(node().data("multiplayer")));
    } else if (puzzle.spec->mode == PuzzleMode::adventure) {
        const std::uint32_t played = main().me->stats2.byCurrentLanguage().find(PuzzleMode::adventure).numPlayed;
        // The level shown is the one being played, not the last one finished: with 4 rounds
        // counted for the current language, this is level 5.
        txtUpper.setText(Ext::tr("BOARD-MENU#Level {0}", played + 1));
        imgMain.setPicture(std::string(node().data("adventure")));
    } else {
        // A puzzle may have no subcategory; the upper line is then empty and the mode's own icon
        // stands in.
        txtUpper.setText(puzzle.subCat ? puzzle.subCat->nameCapital : "");
        imgMain.setPicture(puzzle.subCat ? puzzle.subCat->icon() : puzzle.spec->theme->spriteIcon);
    }
}

// Each switch starts from its stored preference and writes straight back to it, so nothing has to
// be saved when the menu closes.
void BoardMenu::initSwitches() {
    optTimer.init(Prefs::showBoardTimer(), [](bool on) {
        Prefs::showBoardTimer(on);
        Analytics::evSetTimer(on);
    });
    optNightMode.init(Prefs::nightMode(), [](bool on) {
        Prefs::nightMode(on);
        Analytics::evSetNightMode(on);
    });
    optGridMode.init(Prefs::gridMode(), [](bool on) { Prefs::gridMode(on); });
}

void BoardMenu::setColors(Color ground, Color card, Color ink) {
    find<Image>("imgPanel").setColor(ground);
    Node& options = find("options");
    options.require<Image>().setColor(card);
    for (const Node* row : options.children()) {
        // A row that holds a "rule" is a dividing line and has only that to tint. Any other row is
        // expected to have both an icon and a label.
        if (Image* rule = row->findOptional<Image>("rule")) {
            rule->setColor(ink.withAlpha(kRuleAlpha));
        } else {
            row->find<Image>("imgLeft").setColor(ink.withAlpha(kIconAlpha));
            row->find<Text>("txtLeft").setColor(ink);
        }
    }
}

float BoardMenu::maxWidth() const {
    // The whole width: a strip of the board beside the panel shows only fragments, and a paused clock hides the board.
    return node().size().x;
}

void BoardMenu::show(bool yes, std::function<void()> endFn) {
    closing_ = !yes;
    // The menu has to be active while it slides out as well; the end step switches it off. Until
    // then it takes no input.
    setActive(true);
    node().setInteractable(false);
    // The start is copied here because slideTo() overwrites shown_ on each step. A menu closed
    // when it is 0.4 in slides from 0.4 to 0, without a jump, and still takes the full 0.6
    // seconds.
    const auto step = [this, from = shown_, to = yes ? 1.f : 0.f](float k) {
        slideTo(engine::lerp(from, to, Twe::opow5(k)));
    };
    const auto end = [this, yes, endFn = std::move(endFn)] {
        node().setInteractable(true);
        // On closing, the menu is already inactive when endFn runs.
        setActive(yes);
        if (endFn) endFn();
    };
    // A slide that is cut off does not reach its end step, so its endFn is dropped and cannot
    // switch the menu off under the new slide.
    slide_.stop();
    slide_ = start(Util::coruLoop(step, end, kSlideSeconds));
}

void BoardMenu::slideTo(float shown) {
    shown_ = shown;
    // The panel enters from the left: at a width of 1000 and shown at 0.25, it stands at -750. The
    // backdrop is scaled from the colour read at construction, not from its current one, so that
    // the steps do not compound.
    layForegorund.setPosition({-maxWidth() * (1 - shown), 0});
    imgBackground.setColor(colorBG * shown);
}

void BoardMenu::hide() {
    // A second press during the slide out would otherwise count the pause again and restart the
    // slide.
    if (closing_) return;
    board_.calculatePauseTime();
    show(false);
}

void BoardMenu::closeAtOnce() {
    setActive(false);
    // Without this the next opening would slide from where the panel last stood instead of from
    // the edge.
    shown_ = 0;
}

// Asks first when the player has something to lose.
void BoardMenu::tryAgain() {
    confirm("NOS#Try Again Popup", &BoardMenu::doTryAgain);
}

void BoardMenu::mainMenu() {
    confirm("NOS#Board To MainMenu Popup", &BoardMenu::doMainMenu);
}

void BoardMenu::confirm(const std::string& question, void (BoardMenu::*action)()) {
    // With no round in progress there is nothing to lose, so the action runs at once and no dialog
    // is loaded.
    if (!board_.puzzle->roundInProgressSkip1()) return (this->*action)();
    PopupYesNo& dialog = hierarchy().popup->popupYesNo();
    dialog.changeFaceImage(PopupYesNo::kSad);
    // The round may end while the question is open; the menu is gone then.
    const auto yes = guard([this, action] {
        if (activeSelf()) (this->*action)();
    });
    // `question` is the stem of two text keys: "NOS#Try Again Popup" becomes "NOS#Try Again Popup
    // Header" and "NOS#Try Again Popup Desc". Both must exist for each stem that is passed in.
    dialog.load(Ext::tr(question + " Header"), Ext::tr(question + " Desc"), Ext::tr("Y/N#YES"), Ext::tr("Y/N#NO"),
                Util::runIf(yes));
}

// Shared by restart and main menu. Delayed calls are stopped before the state is cleared, so that
// none of them runs on a round that is gone.
void BoardMenu::abandonRound() {
    board_.calculatePauseTime();
    board_.stopDelayedCalls();
    board_.puzzle->stateClear();
    if (board_.puzzle->isMultiplayer()) hierarchy().multiplayer->sendQuitMatch();
}

void BoardMenu::doTryAgain() {
    abandonRound();
    show(false, [this] { restart(); });
}

void BoardMenu::restart() {
    // The new round is set up inside the blink's callback, with the menu closed first. The blink
    // takes the colour of the board's look, which can differ from the theme in the menu's header.
    hierarchy().circularAnim->blink(board_.puzzle->spec->themeForBoard->color, guard([this] {
                                        closeAtOnce();
                                        board_.puzzle->onRestartShuffled();
                                    }));
}

void BoardMenu::doMainMenu() {
    abandonRound();
    if (board_.puzzle->isDaily) {
        if (hierarchy().calendar().isFrameParent()) hierarchy().calendar().postLoad();
    }
    show(false, [this] {
        // The slide takes time, and another frame may be on top by its end; popping then would
        // remove the wrong one.
        if (board_.isFrameTop()) FrameBase::framePop();
    });
}
