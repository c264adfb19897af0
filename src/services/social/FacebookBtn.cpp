/*
 * Keeps the button in step with the login state and runs the login and logout. Each update
 * compares that state with what was last shown and refreshes on a difference. A click shows the
 * busy indicator; the end of the login or logout hides it again, refreshes the button and calls
 * the owner's follow-up.
 */
#include "services/social/FacebookBtn.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/widgets/BusyIndicator.h"
#include "lobby/menu/MainMenu.h"
#include "lobby/newLobby.h"
#include "services/social/BrowserLoginHint.h"
#include "services/social/FacebookUtil.h"

FacebookBtn::FacebookBtn() : offered_(FacebookUtil::available()) {}

void FacebookBtn::onCreate() {
    Ext::onClickAdd(btn, [this] { click(); });
}

// The wrapper appears, and a login expires, without anyone telling the button.
void FacebookBtn::onUpdate() {
    const auto& social = main().fu;
    const bool isLoggedIn = social && social->loggedIn();
    // The last test finds a button that was hidden while there was no wrapper, once one exists.
    if (dirtyLanguageChecked() || isLoggedIn != shownAsLoggedIn_ || (social && offered_ && !btn.activeSelf()))
        refresh();
}

void FacebookBtn::refresh() {
    const auto& social = main().fu;
    shownAsLoggedIn_ = social && social->loggedIn();
    btn.setActive(social && offered_);
    btn.label().setText(Ext::tr(shownAsLoggedIn_ ? "NOS#Facebook Logout" : "NOS#Facebook Login"));
    logo.setActive(!shownAsLoggedIn_);
}

void FacebookBtn::click() {
    const auto social = main().fu;
    if (!social) return;
    hierarchy().busyIndicator().show();
    if (social->loggedIn()) {
        social->logout();
        return loggedOut();
    }
    // The indicator goes away also when the button has.
    social->loginFetchName(main(), [button = Handle<FacebookBtn>(this)](bool success) {
        hierarchy().busyIndicator().hideChecked();
        if (button) button->loggedIn(success);
    });
    // Comes after the start of the login, since the hint removes itself in an update that finds no
    // wait.
    BrowserLoginHint::show();
}

void FacebookBtn::loggedIn(bool success) {
    // On failure the player's record is left alone, but the owner is still told.
    if (success) main().me->setFacebookUser(main().fu->myID(), main().fu->name(), main().fu->mail());
    hierarchy().newLobby->mainMenu.syncAvatar();
    refresh();
    if (fnLogin) fnLogin(success);
}

void FacebookBtn::loggedOut() {
    FatUser& me = *main().me;
    // An empty previous name leaves the current one in place.
    if (!me.namePrevious().empty()) me.name(me.namePrevious());
    me.avatarIdx(Avatar::defaultAvatarIndex);
    hierarchy().busyIndicator().hideChecked();
    refresh();
    if (fnLogout) fnLogout();
}
