/*
 * Holds the bodies of the lobby's small widgets, which share no state with one another. The
 * buttons attach their press when they start, the labels write their text whenever they are
 * enabled, and the coin counter also compares its number with the balance on every frame.
 */
#include "lobby/widgets/LobbyWidgets.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/anim/CircularAnim.h"
#include "core/dialogs/ScrollingText.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/leaderpoints/GlobalBoardInfoScreen.h"
#include "daily/leaderpoints/GlobalLeaderBoard.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "lobby/newLobby.h"

namespace {

constexpr Color kBoardWipeColor = Color::rgb(0xC255CC);

template <class Screen>
void wipeTo(Screen& screen) {
    // Both callbacks hold the screen by reference, so they are bound to it through its own
    // `guard`.
    MonoBehave::hierarchy().circularAnim->blink(kBoardWipeColor, screen.guard([&screen] { screen.asFramePush(); }),
                                                screen.guard([&screen] { screen.load(); }));
}

}  // namespace

void SideMenuButton::onStart() {
    Ext::onClickAdd(node().require<Button>(), [this] { ShowSideMenu(); });
}

void SideMenuButton::ShowSideMenu() {
    hierarchy().newLobby->ShowSideMenu();
}

void GlobalLeaderboardButton::onStart() {
    Ext::onClickAdd(node().require<Button>(), [this] { ShowGlobalBoard(); });
    setActive(!main().AbTest->checkGlobalButton());
}

void GlobalLeaderboardButton::ShowGlobalBoard() {
    if (!Util::hasNet()) {
        hierarchy().scrollingText().noConnection();
        return;
    }
    hierarchy().globalBoard().setGlobalBoard();
    // A set flag leads straight to the board, a clear one to the explanation.
    if (Prefs::globalFirstLogin()) {
        wipeTo(hierarchy().globalBoard());
    } else {
        wipeTo(hierarchy().globalInfo());
    }
}

void CoinCounter::sync() {
    const std::uint32_t coins = main().me->numCoins();
    // `exchange` stores the new balance and returns the old one, so the text is written only on a
    // change. `shown_` starts empty, which equals no number, so a first balance of 0 is written
    // too.
    if (std::exchange(shown_, coins) != coins) coinAmount.setText(Ext::grouped(coins));
}

void DynamicDateText::onEnable() {
    // An index of 0 gives today, 1 tomorrow and -1 yesterday, by the player's local clock.
    const engine::DateTime day = engine::platform().clock().localNow().addDays(dayIndex);
    text.setText(Ext::dateText(day, "dMMM"));
}

void ComingSoon::onEnable() {
    info.setText(Ext::tr("MAIN#Coming Soon"));
}
