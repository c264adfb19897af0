/*
 * Runs the multiplayer home and takes a match from button press to board. Coming to the top
 * refreshes the profile, record and last games, sets the session's callbacks and connects; every
 * frame then follows the state of the connection and the login. A random search opens the waiting
 * dialog and asks the session for an opponent; the session answers with a GameSpec, which starts
 * the delayed launch. Cancelling, leaving the frame or a retreating opponent all pass through
 * cancelAndToLobby(), which stops a pending launch. The challenges in ChallangeSender feed the
 * badge.
 */
#include "multiplayer/screens/MultiplayerScreen.h"

#include <algorithm>

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/frames/Avatars.h"
#include "core/records/CachedState.h"
#include "core/records/FatUser.h"
#include "core/util/BLOB.h"
#include "core/util/Ext.h"
#include "core/widgets/BusyIndicator.h"
#include "lobby/newLobby.h"
#include "multiplayer/BoardMultiplayer.h"
#include "multiplayer/Multiplayer.h"
#include "multiplayer/friends/ChallangeIndicator.h"
#include "multiplayer/friends/PopupChallangeFriend.h"
#include "multiplayer/screens/LastGameItem.h"
#include "multiplayer/screens/PopupWaiting.h"
#include "multiplayer/screens/ProfileItems.h"
#include "puzzle/I18n.h"
#include "puzzle/I18nComp.h"
#include "puzzle/Logic.h"
#include "puzzle/Puzzle.h"
#include "services/social/BrowserLoginHint.h"
#include "services/social/FacebookBtn.h"
#include "services/social/FacebookUtil.h"

namespace {

// Counted from the moment the waiting dialog is shown. With kSecondsBeforeBoard added, the board
// opens about 5 seconds after that.
constexpr float kSecondsBeforeBuilding = 1;
constexpr float kSecondsBeforeBoard = 4;
// How long one announcement counts in the badge.
constexpr float kAnnouncementSeconds = 19;
constexpr float kDisabledAlpha = 0.45f;

Multiplayer& session() {
    return *MonoBehave::hierarchy().multiplayer;
}

Popup& dialogs() {
    return *MonoBehave::hierarchy().popup;
}

void enable(Button& button, bool yes) {
    button.setInteractable(yes);
    button.node().setAlpha(yes ? 1 : kDisabledAlpha);
}

// Runs when a launched round ends. The stored entry is told from the opponent's side, so
// winsThisGame is the opposite of the local result.
void onMatchEnded(const RoundOutcome& result) {
    const bool isWin = result.isWin;
    const SlimUser& other = session().otherPlayer;
    // The last games list names winners, and a match that was cut off has none.
    if (result.counts)
        MonoBehave::main().cached->addLastPlayed({.avatar = other.avatar(),
                                                  .id = other.id(),
                                                  .name = other.nameForMultiplayer(),
                                                  .location = other.location(),
                                                  .winsThisGame = !isWin,
                                                  .level = other.level(),
                                                  .wins = other.numMultiplayerWins,
                                                  .time = BLOB::ticks()});
    session().roundOver();
    if (session().bot) session().bot->stop();
    if (BoardMultiplayer* header = MonoBehave::hierarchy().board->bs.multiplayer) header->emoteHide();
}

}  // namespace

MultiplayerScreen::MultiplayerScreen()
    : slot{attach<MPAvatarItem>("conAvatar"), attach<MPXpItem>("conXP")},
      cm(find("trConChallangeIndicator").make<ChallangeIndicator>("multiplayer/ChallangeIndicator")) {}

void MultiplayerScreen::onCreate() {
    Ext::onClickAdd(find<Button>("btnHeaderBack"), [this] { close(); });
    Ext::onClickAdd(find<Button>("btnTabMultiplayer"), [this] { toTab(true); });
    Ext::onClickAdd(btnTabLastGames, [this] { toTab(false); });
    Ext::onClickAdd(btnChallangeRandom, [this] { challangeRandom(); });
    Ext::onClickAdd(btnChallangeFriend, [this] { challangeFriends(); });
    Ext::onClickAdd(slot.avatar.btnAvatar, [this] {
        // No match can be launched from under the picker.
        cancelAndToLobby();
        hierarchy().avatars().asFramePush();
    });
    slot.avatar.btnFacebook.fnLogin = [this](bool success) { onLoginFacebook(success); };
    // A logout only refreshes the profile here; followChatId() compares the chat ids on later
    // frames and connects again if they differ.
    slot.avatar.btnFacebook.fnLogout = [this] { setProfile(); };
    toTab(true);
}

// Ignores whether the frame was pushed or uncovered by a pop, so the return from a match also
// refreshes the record and the list, and connects again.
void MultiplayerScreen::onAsFramePush(bool /*byPop*/) {
    main().me->syncMultiplayerWins();
    slot.xp.show(*main().me);
    setProfile();
    connectToLobby();
    showStatistics();
    setLastGames();
    ChallangeSender.clear();
    syncChallangedIndicator();
}

// The connection and the social login both come and go by themselves, and the record can change under the screen.
void MultiplayerScreen::onUpdate() {
    FrameBase::onUpdate();
    followChatId();
    syncButtons();
    slot.xp.follow(*main().me);
}

// Called every frame and after each attempt to connect, so the buttons need no events of their
// own. main().fu can be null, which loggedIn rules out before hasFriends() is asked.
void MultiplayerScreen::syncButtons() {
    const bool loggedIn = main().fu && main().fu->loggedIn();
    enable(btnChallangeRandom, session().isReady());
    // The friends list comes with the connection; without one there is nobody to challenge.
    enable(btnChallangeFriend, session().isReady() && loggedIn && main().fu->hasFriends());
    imgFacebookLogo.setActive(!loggedIn);
    layOnline.setActive(!session().hasFailed());
    layOffline.setActive(session().hasFailed());
}

void MultiplayerScreen::setProfile() {
    slot.avatar.show(*main().me);
    hierarchy().newLobby->SetWelcomeText();
}

void MultiplayerScreen::showStatistics() {
    const Stats2::Slot& record = main().me->stats2.byCurrentLanguage().find(PuzzleMode::multiplayer);
    const auto show = [this](const char* value, const char* caption, std::uint32_t count) {
        find<Text>(value).setText(Ext::grouped(count));
        I18nComp2::count(find<Text>(caption), count);
    };
    show("txtWins", "txtWinstr", record.numWins);
    // Whatever was played and not won counts as lost: 10 played and 7 won give 3. The min() yields
    // 0 should the wins exceed the matches played, where an unsigned difference would wrap to a
    // huge number.
    show("txtLosts", "txtLoststr", record.numPlayed - std::min(record.numWins, record.numPlayed));
    show("txtRounds", "txtRoundstr", record.numPlayed);
    btnTabLastGames.label().setText(Ext::tr("NOS#Last Games ({0})", main().cached->lastPlayed.size()));
}

void MultiplayerScreen::toTab(bool isMultiplayer) {
    find("imgTabMultiplayer").setActive(isMultiplayer);
    find("layTabMultiplayer").setActive(isMultiplayer);
    find("imgTabLastGames").setActive(!isMultiplayer);
    layTabLastGames.setActive(!isMultiplayer);
    // Must follow the switch of layTabLastGames, because setLastGames() builds rows only while
    // that layer is active.
    setLastGames();
}

// Rebuilds the list from nothing. The old rows go even when the tab is hidden, and new ones are
// made the next time it is opened.
void MultiplayerScreen::setLastGames() {
    auto& gridLastGames = find<engine::ScrollView>("gridLastGames");
    gridLastGames.content().destroyChildren();
    if (!layTabLastGames.activeSelf()) return;
    const std::vector<LastPlayed>& games = main().cached->lastPlayed;
    int number = 0;
    // New matches stand at the end of the stored list, so walking it backwards gives the newest
    // one number 1.
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        gridLastGames.content().make<LastGameItem>(LastGameItem::kTemplate).load(*game, ++number);
    }
    layTabLastGames.find("empty").setActive(games.empty());
    gridLastGames.setOffset(0);
}

void MultiplayerScreen::connectToLobby() {
    // The callbacks are in place before connect(), so that nothing the session reports while
    // connecting is missed.
    setDelegates();
    if (session().connect()) hierarchy().busyIndicator().showWhile([] { return session().isConnecting(); });
    syncButtons();
}

// The chat id changes with the social login, and the screen's own button is not the only way to one: a start resumes
// an earlier login by itself. Others search, invite and challenge under the new id, so a connection under the old one
// would meet nobody. A search or a match keeps its connection to its end, after which the screen connects again.
void MultiplayerScreen::followChatId() {
    if (!isFrameTop() || !session().isReady() || session().state() != MPState::lobby) return;
    if (session().localId() != main().me->photonAuthId()) connectToLobby();
}

// Assigning again replaces the earlier callbacks, so this can run on every connect. Only the
// delGameSpec callback uses this screen, and it is the one wrapped in guard().
void MultiplayerScreen::setDelegates() {
    session().delConnected = [] { hierarchy().busyIndicator().hideChecked(); };
    session().delGameSpec = guard([this](const GameSpec& spec) {
        start(corDelayedLaunchGame(spec, kSecondsBeforeBuilding, kSecondsBeforeBoard));
    });
    session().delFriendStatus = [](const std::string& id) { dialogs().popupChallangeFriend().syncFriend(id); };
}

void MultiplayerScreen::onLoginFacebook(bool success) {
    setProfile();
    // Friends know the player by the social id.
    if (success && isFrameTop()) connectToLobby();
}

// A null opponent stands for one not known yet, as in a random search. The dialog is returned so
// that the caller can set its state text.
PopupWaiting& MultiplayerScreen::showWaiting(const SlimUser* other, bool canQuit) {
    PopupWaiting& waiting = dialogs().popupWaiting();
    waiting.onCancel = guard([this] { cancelAndToLobby(); });
    waiting.load(*main().me, other, canQuit);
    return waiting;
}

void MultiplayerScreen::challangeRandom() {
    // A second press while the waiting dialog is open must not start another search.
    if (dialogs().popupWaiting().activeSelf()) return;
    showWaiting(nullptr, true).setState(Ext::tr("MP#Challanging Random"));
    // Asked for only after the dialog is open, since the launch that may follow waits for that
    // dialog to be shown.
    session().challangeRandom();
}

// Relies on syncButtons(), which enables the button only with a login present, so main().fu is
// used without a null check. Without the friends permission this asks for it first, and a grant
// leads to addFriends() and not to the dialog below.
void MultiplayerScreen::challangeFriends() {
    if (!main().fu->hasFriendsPermission()) {
        hierarchy().busyIndicator().show();
        main().fu->login2(*this, [](bool granted) {
            hierarchy().busyIndicator().hideChecked();
            if (granted) session().addFriends();
        });
        BrowserLoginHint::show();
    } else if (PopupChallangeFriend& dialog = dialogs().popupChallangeFriend(); !dialog.activeSelf()) {
        dialog.show();
        session().challangeFriends();
    }
}

// The common way back to an idle lobby. Routines stop first, so a launch that is still counting
// down cannot push a board after the session has left the match. The timed calls that would take
// entries off the badge are cancelled too, which is why the list is emptied by hand.
void MultiplayerScreen::cancelAndToLobby() {
    stopRoutines();
    cancelTimedCalls();
    session().backToLobby();
    ChallangeSender.clear();
    syncChallangedIndicator();
}

void MultiplayerScreen::abandonArrangements() {
    // During a match the board is the top frame, so this check is what keeps a running match
    // untouched.
    if (!isFrameTop()) return;
    cancelAndToLobby();
    // hideAnimated() is not told which dialog to close, so it is called only when one of this
    // screen's two is open.
    if (dialogs().popupWaiting().activeSelf() || dialogs().popupChallangeFriend().activeSelf()) {
        PopupBase::hideAnimated();
    }
}

void MultiplayerScreen::opponentCancelled() {
    cancelAndToLobby();
    if (PopupWaiting& waiting = dialogs().popupWaiting(); waiting.activeSelf()) waiting.showCancelled();
}

// Called as the frame is about to be popped. The session returns to the lobby before the
// connection is dropped, and a spinner left by an unfinished connect is hidden.
void MultiplayerScreen::cancelAll() {
    cancelAndToLobby();
    session().disconnect();
    hierarchy().busyIndicator().hideChecked();
}

// Popping the frame disconnects, so that the back key does the same.
void MultiplayerScreen::close() {
    if (isFrameTop()) asFramePop();
}

// The spec is taken by value because the routine outlives the callback that passed it by
// reference.
Routine MultiplayerScreen::corDelayedLaunchGame(GameSpec spec, float dur0, float dur1) {
    PopupWaiting& waiting = dialogs().popupWaiting();
    // The state text and the closing below are meant for the waiting dialog, so nothing proceeds
    // until it is shown and current.
    co_await engine::until([&waiting] { return waiting.isCurrentAndShown(); });
    co_await engine::seconds(dur0);
    waiting.setState(Ext::tr("MP#Starting any seconds"));
    auto round =
        std::make_shared<Puzzle>(static_cast<Difficulty>(spec.difficulty), main().i18n->now->mixSubCat,
                                 *hierarchy().logic->puzzleSpecByMode(PuzzleMode::multiplayer), spec.puzzleGenSeed);
    // Set before the round reaches the board, so that no ending goes unheard.
    round->onEnded = Main::roundOwner(onMatchEnded);
    co_await engine::seconds(dur1);
    PopupBase::hideAnimated();
    // The board needs its round before it becomes the top frame.
    hierarchy().board->puzzle = std::move(round);
    hierarchy().board->asFramePush();
}

// Each announcement adds its own entry and its own timer. Two from one sender, 5 seconds apart,
// show 2; the first timer brings that to 1 at 19 seconds, the second to 0 at 24.
void MultiplayerScreen::setChallangedBy(const std::string& sender) {
    cm.load(sender);
    addChallangedIndicator(sender);
    after(kAnnouncementSeconds, [this, sender] { remChallangedIndicator(sender); });
}

void MultiplayerScreen::addChallangedIndicator(const std::string& id) {
    ChallangeSender.push_back(id);
    syncChallangedIndicator();
}

void MultiplayerScreen::remChallangedIndicator(const std::string& id) {
    // Takes off one entry at most, so a repeated sender keeps the others. An id that is already
    // gone, as after the list was cleared, changes nothing.
    if (const auto entry = std::ranges::find(ChallangeSender, id); entry != ChallangeSender.end()) {
        ChallangeSender.erase(entry);
    }
    syncChallangedIndicator();
}

// Must follow every change to ChallangeSender. The badge counts announcements, not different
// senders, and disappears at 0.
void MultiplayerScreen::syncChallangedIndicator() {
    find("imgInviteCount").setActive(!ChallangeSender.empty());
    find<Text>("txtInviteCount").setText(std::to_string(ChallangeSender.size()));
}
